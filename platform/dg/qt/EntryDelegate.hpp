#pragma once

// Internal to bpm_dg: how a list view draws its entries.

#include <QSize>
#include <QStyledItemDelegate>

namespace DG::detail {

// Every entry of one size: the icon centred in the image area at the entry's left, the text
// beside it, elided. Where the entry leaves too little room beside the image, the text is not
// drawn (the list view shows it as the entry's tool tip).
class EntryDelegate : public QStyledItemDelegate {
public:
    EntryDelegate(QSize imageSize, QSize entrySize, QObject* parent);

    bool ShowsText() const { return textWidth > 0; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int Gap() const;

    QSize imageSize;
    QSize entrySize;
    int margin;
    int textWidth;
};

}  // namespace DG::detail
