/*
 * Draws list entries of one fixed size, with an icon area at the left and elided text beside it.
 * The constructor works out the margin and the room for text once; sizeHint and paint then rely on
 * those values. The positions in paint must follow the constructor's arithmetic, or the text would
 * not fit the width it was judged by.
 */
#include "platform/dg/qt/EntryDelegate.hpp"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <algorithm>

namespace DG::detail {

namespace {

// Narrower than this beside the image, a text would show as little more than its ellipsis.
constexpr int MinimumTextWidth = 24;
// Between the image area and the text, at the least.
constexpr int TextGap = 6;

}  // namespace

// The margin is the smaller of the spaces left around a centred image, and 0 when the image is
// larger than the entry. A 16x16 image in a 100x20 entry gives min(42, 2) = 2.
EntryDelegate::EntryDelegate(QSize imageSize, QSize entrySize, QObject* parent)
    : QStyledItemDelegate(parent),
      imageSize(imageSize),
      entrySize(entrySize),
      margin(std::max(0, std::min((entrySize.width() - imageSize.width()) / 2,
                                  (entrySize.height() - imageSize.height()) / 2))) {
    // In that example the text starts at 2 + 16 + 6 = 24 and has 100 - 24 - 2 = 74 pixels. A 32x32
    // image in a 40x40 entry leaves 40 - 42 - 4 = -6, so textWidth becomes 0 and no text is drawn.
    const int left = imageSize.isEmpty() ? margin : margin + imageSize.width() + Gap();
    const int width = entrySize.width() - left - margin;
    textWidth = width >= MinimumTextWidth ? width : 0;
}

int EntryDelegate::Gap() const {
    return std::max(margin, TextGap);
}

QSize EntryDelegate::sizeHint(const QStyleOptionViewItem& /*option*/,
                              const QModelIndex& /*index*/) const {
    return entrySize;
}

void EntryDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const {
    QStyleOptionViewItem entry = option;
    initStyleOption(&entry, index);
    const QWidget* widget = entry.widget;
    QStyle* style = widget != nullptr ? widget->style() : QApplication::style();

    // The style draws the background and the selection only; the delegate places the rest.
    const QIcon icon = entry.icon;
    // Icon and text are saved before the option is emptied for the style.
    const QString text = entry.text;
    entry.icon = QIcon();
    entry.text.clear();
    entry.features &= ~(QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &entry, painter, widget);

    const QRect area = entry.rect;
    int left = area.left() + margin;
    if (!imageSize.isEmpty()) {
        const QRect image(left, area.top() + (area.height() - imageSize.height()) / 2,
                          imageSize.width(), imageSize.height());
        if (!icon.isNull()) {
            const QIcon::Mode mode =
                (entry.state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
            icon.paint(painter, image, Qt::AlignCenter, mode);
        }
        // QRect::right() is the last pixel inside the rectangle, hence the + 1: an image at 2, 16
        // wide, ends at 17 and the text starts at 24.
        left = image.right() + 1 + Gap();
    }
    if (textWidth > 0 && !text.isEmpty()) {
        const QRect textArea(left, area.top(), area.right() - margin - left + 1, area.height());
        const QPalette::ColorRole role =
            (entry.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
        const QString shown = entry.fontMetrics.elidedText(text, Qt::ElideRight, textArea.width());
        style->drawItemText(painter, textArea, Qt::AlignLeft | Qt::AlignVCenter, entry.palette,
                            (entry.state & QStyle::State_Enabled) != 0, shown, role);
    }
}

}  // namespace DG::detail
