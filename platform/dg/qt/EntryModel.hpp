#pragma once

// Internal to bpm_dg: the entries of a list view.

#include <QAbstractListModel>
#include <QIcon>
#include <QString>
#include <vector>

namespace DG::detail {

// Texts and icons by row, shown by a list view. Entries arrive in batches, so that a refill of
// many entries is one insertion for the view, not one per entry.
class EntryModel : public QAbstractListModel {
public:
    struct Entry {
        QString text;
        QIcon icon;
    };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    int Count() const { return static_cast<int>(entries.size()); }
    const Entry& At(int row) const { return entries[static_cast<std::size_t>(row)]; }

    // Takes the batch's entries, emptying it.
    void Append(std::vector<Entry>& batch);
    void Remove(int row);
    void Clear();
    void SetText(int row, const QString& text);
    void SetIcon(int row, const QIcon& icon);

private:
    std::vector<Entry> entries;
};

}  // namespace DG::detail
