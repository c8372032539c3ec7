#pragma once

// Internal to bpm_dg: how a list view draws its entries.

#include <QFontMetrics>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>
#include <QStyledItemDelegate>

namespace DG::detail {

// `text` in at most `maxLines` lines no wider than `width`: a line break starts a new line, a
// line too long breaks at its last space that fits, and the last line takes the rest, elided.
// A word wider than a line is elided where it stands. Empty for an empty text.
QStringList WrapLines(const QString& text, const QFontMetrics& metrics, int width, int maxLines);

// Every entry of one size, drawn in one of two ways. Rows, where the entry leaves room for text
// beside its image area: the icon centred in the image area at the entry's left, the text
// beside it, elided, and the caption under the text. Tiles otherwise: the icon centred in the
// image area, or the entry's text in its place when there is no icon, and under it the caption
// in two lines (the icon shrinks to leave them room). A tile's text shows in full only as the
// list view's tool tip.
class EntryDelegate : public QStyledItemDelegate {
public:
    EntryDelegate(QSize imageSize, QSize entrySize, QObject* parent);

    // Rows: entries show their text.
    bool ShowsText() const { return textWidth > 0; }

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    int Gap() const;
    void PaintRow(QPainter* painter, QStyle* style, const QStyleOptionViewItem& entry,
                  const QIcon& icon, const QString& text, const QString& caption) const;
    void PaintTile(QPainter* painter, QStyle* style, const QStyleOptionViewItem& entry,
                   const QIcon& icon, const QString& text, const QString& caption) const;

    QSize imageSize;
    QSize entrySize;
    int margin;
    int textWidth;
};

}  // namespace DG::detail
