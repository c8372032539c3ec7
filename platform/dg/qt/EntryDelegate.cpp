#include "platform/dg/qt/EntryDelegate.hpp"

#include <QApplication>
#include <QIcon>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "platform/dg/qt/EntryModel.hpp"

namespace DG::detail {

namespace {

// Narrower than this beside the image, a text would show as little more than its ellipsis.
constexpr int MinimumTextWidth = 24;
// Between the image area and the text, at the least.
constexpr int TextGap = 6;
// A tile with a caption: the icon from this near its top, the caption as near its bottom and
// this near its sides, the two this far apart. Closer than the image area's margin, so that
// the caption has the tile's width and the icon loses as little height as it can.
constexpr int TileInset = 2;
constexpr int CaptionGap = 1;
constexpr int CaptionLines = 2;
// Between the card of a tile without icon and its text.
constexpr int CardPadding = 3;

// The palette's text colour for the entry's state.
QPalette::ColorRole TextRole(const QStyleOptionViewItem& entry) {
    return (entry.state & QStyle::State_Selected) ? QPalette::HighlightedText : QPalette::Text;
}

// Lines of text, as the style draws them, in one colour of the palette.
struct TextPen {
    QStyle* style;
    const QStyleOptionViewItem& entry;
    QPalette::ColorRole role;

    void Draw(QPainter* painter, const QRect& area, Qt::Alignment alignment,
              const QStringList& lines) const {
        const int lineHeight = entry.fontMetrics.lineSpacing();
        const int height = lineHeight * static_cast<int>(lines.size());
        int top = area.top();
        if (alignment & Qt::AlignVCenter) {
            top += (area.height() - height) / 2;
        } else if (alignment & Qt::AlignBottom) {
            top = area.bottom() + 1 - height;
        }
        const Qt::Alignment across = alignment & Qt::AlignHorizontal_Mask;
        for (const QString& line : lines) {
            const QRect lineArea(area.left(), top, area.width(), lineHeight);
            style->drawItemText(painter, lineArea, across | Qt::AlignVCenter, entry.palette,
                                (entry.state & QStyle::State_Enabled) != 0, line, role);
            top += lineHeight;
        }
    }
};

void PaintIcon(QPainter* painter, const QStyleOptionViewItem& entry, const QIcon& icon,
               const QRect& area) {
    const QIcon::Mode mode =
        (entry.state & QStyle::State_Enabled) ? QIcon::Normal : QIcon::Disabled;
    icon.paint(painter, area, Qt::AlignCenter, mode);
}

}  // namespace

QStringList WrapLines(const QString& text, const QFontMetrics& metrics, int width, int maxLines) {
    QStringList lines;
    QString rest = text;
    while (!rest.isEmpty() && lines.size() < maxLines) {
        if (lines.size() == maxLines - 1) {
            rest.replace(QLatin1Char('\n'), QLatin1Char(' '));
            lines.push_back(metrics.elidedText(rest, Qt::ElideRight, width));
            break;
        }
        const qsizetype newline = rest.indexOf(QLatin1Char('\n'));
        const QString paragraph = newline < 0 ? rest : rest.left(newline);
        qsizetype taken = paragraph.size();
        QString line = paragraph;
        if (metrics.horizontalAdvance(paragraph) > width) {
            qsizetype space = paragraph.lastIndexOf(QLatin1Char(' '));
            while (space > 0 && metrics.horizontalAdvance(paragraph.left(space)) > width) {
                space = paragraph.lastIndexOf(QLatin1Char(' '), space - 1);
            }
            if (space > 0) {
                line = paragraph.left(space);
                taken = space;
            } else {
                const qsizetype wordEnd = paragraph.indexOf(QLatin1Char(' '));
                taken = wordEnd < 0 ? paragraph.size() : wordEnd;
                line = metrics.elidedText(paragraph.left(taken), Qt::ElideRight, width);
            }
        }
        lines.push_back(line);
        // The line break or space the line ended at goes with it.
        rest = rest.mid(std::min(taken + 1, rest.size()));
    }
    return lines;
}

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
    const QString text = entry.text;
    const QString caption = index.data(EntryModel::CaptionRole).toString();
    entry.icon = QIcon();
    entry.text.clear();
    entry.features &= ~(QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::HasDisplay);
    style->drawPrimitive(QStyle::PE_PanelItemViewItem, &entry, painter, widget);

    if (ShowsText()) {
        PaintRow(painter, style, entry, icon, text, caption);
    } else {
        PaintTile(painter, style, entry, icon, text, caption);
    }
}

void EntryDelegate::PaintRow(QPainter* painter, QStyle* style, const QStyleOptionViewItem& entry,
                             const QIcon& icon, const QString& text, const QString& caption) const {
    const QRect area = entry.rect;
    int left = area.left() + margin;
    if (!imageSize.isEmpty()) {
        const QRect image(left, area.top() + (area.height() - imageSize.height()) / 2,
                          imageSize.width(), imageSize.height());
        if (!icon.isNull()) {
            PaintIcon(painter, entry, icon, image);
        }
        left = image.right() + 1 + Gap();
    }
    const QRect textArea(left, area.top(), area.right() - margin - left + 1, area.height());
    const TextPen pen{style, entry, TextRole(entry)};
    const auto elided = [&](const QString& line) {
        return QStringList{entry.fontMetrics.elidedText(line, Qt::ElideRight, textArea.width())};
    };
    if (caption.isEmpty()) {
        pen.Draw(painter, textArea, Qt::AlignLeft | Qt::AlignVCenter, elided(text));
        return;
    }
    const int half = textArea.height() / 2;
    pen.Draw(painter, textArea.adjusted(0, 0, 0, -(textArea.height() - half)),
             Qt::AlignLeft | Qt::AlignBottom, elided(text));
    pen.Draw(painter, textArea.adjusted(0, half, 0, 0), Qt::AlignLeft | Qt::AlignTop,
             elided(caption));
}

void EntryDelegate::PaintTile(QPainter* painter, QStyle* style, const QStyleOptionViewItem& entry,
                              const QIcon& icon, const QString& text,
                              const QString& caption) const {
    const QRect area = entry.rect;
    QRect image(area.left() + margin, area.top() + (area.height() - imageSize.height()) / 2,
                imageSize.width(), imageSize.height());
    QRect captionArea;
    if (!caption.isEmpty()) {
        const int captionHeight = CaptionLines * entry.fontMetrics.lineSpacing();
        captionArea = QRect(area.left() + TileInset, area.bottom() + 1 - TileInset - captionHeight,
                            area.width() - 2 * TileInset, captionHeight);
        const int top = area.top() + TileInset;
        image.setTop(top);
        image.setHeight(std::min(imageSize.height(), captionArea.top() - CaptionGap - top));
    }
    const TextPen pen{style, entry, TextRole(entry)};
    const QFontMetrics& metrics = entry.fontMetrics;
    if (!icon.isNull()) {
        PaintIcon(painter, entry, icon, image);
    } else if (!text.isEmpty()) {
        // Without a picture the tile shows what it is in words, on a card where the picture
        // would be; a caption that says the same gives it the caption's room too.
        QRect card(area.left() + TileInset, image.top(), area.width() - 2 * TileInset,
                   image.height());
        if (caption == text) {
            card = card.united(captionArea);
            captionArea = QRect();
        }
        painter->save();
        painter->setPen(entry.palette.color(QPalette::Mid));
        painter->setBrush(entry.palette.color(QPalette::AlternateBase));
        painter->drawRect(card.adjusted(0, 0, -1, -1));
        painter->restore();
        const QRect textArea = card.adjusted(CardPadding, CardPadding, -CardPadding, -CardPadding);
        const int lines = std::max(1, textArea.height() / metrics.lineSpacing());
        const TextPen onCard{style, entry, QPalette::Text};
        onCard.Draw(painter, textArea, Qt::AlignCenter,
                    WrapLines(text, metrics, textArea.width(), lines));
    }
    if (!captionArea.isNull()) {
        pen.Draw(painter, captionArea, Qt::AlignHCenter | Qt::AlignTop,
                 WrapLines(caption, metrics, captionArea.width(), CaptionLines));
    }
}

}  // namespace DG::detail
