#pragma once

// Internal to bpm_dg: the entries of a list view.

#include <QAbstractListModel>
#include <QIcon>
#include <QString>
#include <vector>

namespace DG::detail {

// Texts, captions and icons by row, shown by a list view. Entries arrive in batches, so that a
// refill of many entries is one insertion for the view, not one per entry.
class EntryModel : public QAbstractListModel {
public:
    struct Entry {
        QString text;
        QIcon icon;
        QString caption;
    };

    // The role of an entry's caption.
    static constexpr int CaptionRole = Qt::UserRole;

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
    // Sets one part of an entry; `role` is the part's (Qt::DisplayRole, Qt::DecorationRole,
    // CaptionRole).
    template <typename Value>
    void Set(int row, Value Entry::*part, const Value& value, int role) {
        entries[static_cast<std::size_t>(row)].*part = value;
        const QModelIndex changed = index(row);
        dataChanged(changed, changed, {role});
    }

private:
    std::vector<Entry> entries;
};

}  // namespace DG::detail
