/*
 * Paints a category button in layers: the bevelled face, a red tile with the pictogram, then the
 * name. The name's measured width decides between one line and the two prepared halves from the
 * label table. The same index selects the label here and the pictogram in DrawCategoryPictogram,
 * so a change of order must be made in both places.
 */
#include "tools/artwork/CategoryButtons.hpp"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <array>

#include "tools/artwork/Brand.hpp"
#include "tools/artwork/Pictograms.hpp"

namespace brenk::artwork {

namespace {

constexpr int kWidth = 144;
constexpr int kHeight = 42;
// The text has 140 - 45 = 95 pixels of width and starts 8 pixels right of the tile, which ends at
// 37.
constexpr double kTextLeft = 45;
constexpr double kTextRight = 140;

const std::array<CategoryLabel, kCategoryCount>& Labels() {
    static const std::array<CategoryLabel, kCategoryCount> labels{{
        {QStringLiteral("Magasépítés"), QStringLiteral("Magas"), QStringLiteral("építés"), true},
        {QStringLiteral("Kéményrendszerek"), QStringLiteral("Kémény"), QStringLiteral("rendszerek"),
         true},
        {QStringLiteral("Tetőrendszerek"), QStringLiteral("Tető"), QStringLiteral("rendszerek"),
         true},
        {QStringLiteral("Térburkolatok"), QStringLiteral("Tér"), QStringLiteral("burkolatok"),
         true},
        {QStringLiteral("Környezettechnika"), QStringLiteral("Környezet"),
         QStringLiteral("technika"), true},
        {QStringLiteral("Speciális termékek"), QStringLiteral("Speciális"),
         QStringLiteral("termékek"), false},
    }};
    return labels;
}

}  // namespace

CategoryLabel CategoryLabelOf(int category) {
    // An index outside the table throws std::out_of_range. That includes -1, which the cast turns
    // into a huge value.
    return Labels().at(static_cast<std::size_t>(category));
}

QImage DrawCategoryButton(int category) {
    QImage image = NewImage(kWidth, kHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);

    QLinearGradient face(0, 0, 0, kHeight);
    face.setColorAt(0, colour::Paper.lighter(103));
    face.setColorAt(1, colour::Mortar);
    painter.setPen(QPen(colour::Stone.darker(112), 1));
    painter.setBrush(face);
    // The half-pixel inset puts the centre of the 1-pixel outline in the middle of the border
    // pixels, so it stays sharp and is not cut off at the image's edge.
    painter.drawRoundedRect(QRectF(0.5, 0.5, kWidth - 1, kHeight - 1), 3, 3);

    // The pictogram on a brick-red tile at the left.
    const QRectF tile(5, 5, 32, 32);
    QLinearGradient red(tile.topLeft(), tile.bottomLeft());
    red.setColorAt(0, colour::Brick.lighter(108));
    red.setColorAt(1, colour::BrickDark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(red);
    painter.drawRoundedRect(tile, 3, 3);
    // Four pixels off each side of the 32-pixel tile leave 24 x 24, so one unit of the pictogram's
    // grid is exactly one pixel.
    DrawCategoryPictogram(painter, category, tile.adjusted(4, 4, -4, -4), colour::Paper,
                          colour::Brick);

    // The name on one line where it fits at a comfortable size, else on two.
    const CategoryLabel label = CategoryLabelOf(category);
    const double room = kTextRight - kTextLeft;
    painter.setPen(colour::Charcoal);
    const QFont single = BrandFont(12, true);
    // Measured with the very font that draws it; a name exactly as wide as the room still stays on
    // one line.
    if (QFontMetricsF(single).horizontalAdvance(label.name) <= room) {
        painter.setFont(single);
        painter.drawText(QRectF(kTextLeft, 0, room, kHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         label.name);
        return image;
    }
    const QFont twoLines = BrandFont(11, true);
    painter.setFont(twoLines);
    const double lineHeight = 13;
    // (42 - 26) / 2 = 8: the lines take 8 to 21 and 21 to 34, with equal space above and below.
    const double top = (kHeight - 2 * lineHeight) / 2;
    // Gives "Magas-" over "építés", but "Speciális" without a hyphen, as that name breaks at a
    // space.
    const QString first = label.firstLine + (label.hyphen ? QStringLiteral("-") : QString());
    painter.drawText(QRectF(kTextLeft, top, room, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     first);
    painter.drawText(QRectF(kTextLeft, top + lineHeight, room, lineHeight),
                     Qt::AlignLeft | Qt::AlignVCenter, label.secondLine);
    return image;
}

}  // namespace brenk::artwork
