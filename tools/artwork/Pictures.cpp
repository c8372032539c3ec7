#include "tools/artwork/Pictures.hpp"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <array>

#include "tools/artwork/Brand.hpp"
#include "tools/artwork/Masonry.hpp"
#include "tools/artwork/Pictograms.hpp"

namespace brenk::artwork {

namespace {

constexpr int kBannerWidth = 884;
constexpr int kBannerHeight = 83;
constexpr int kSideWidth = 164;
constexpr int kSideHeight = 490;
// The red rule under the banner; the side panel's red edge continues the banner's red block.
constexpr int kRule = 3;
constexpr int kMarkWidth = 92;

void FillDark(QPainter& painter, const QRect& area, const QColor& top, const QColor& bottom) {
    QLinearGradient ground(area.topLeft(), area.bottomLeft());
    ground.setColorAt(0, top);
    ground.setColorAt(1, bottom);
    painter.fillRect(area, ground);
}

// Text with extra space between the letters, from the left end of its baseline.
void DrawSpaced(QPainter& painter, const QFont& font, double spacing, QPointF at,
                const QString& text) {
    QFont spaced = font;
    spaced.setLetterSpacing(QFont::AbsoluteSpacing, spacing);
    painter.setFont(spaced);
    painter.drawText(at, text);
}

QColor Alpha(QColor colour, int alpha) {
    colour.setAlpha(alpha);
    return colour;
}

// A house drawn in fine lines, on paving and beside a tree: every category of the column
// above it in one picture. `origin` is the top left of its 164 x 154 pixels.
void DrawHouseSketch(QPainter& p, QPointF origin) {
    p.save();
    p.translate(origin);
    const QPen line(Alpha(colour::Stone, 170), 1);
    const QPen faint(Alpha(colour::Stone, 60), 1);

    // Paving in running bond, its joints running towards a vanishing point far above.
    p.setPen(faint);
    const std::array<double, 4> rows{126.5, 133.5, 142.5, 153.5};
    for (std::size_t row = 0; row < rows.size(); ++row) {
        p.drawLine(QPointF(6, rows[row]), QPointF(158, rows[row]));
        if (row + 1 == rows.size()) {
            break;
        }
        for (double x = row % 2 == 0 ? 14 : 2; x < 164; x += 24) {
            const auto at = [x](double y) { return QPointF(82 + (x - 82) * (y + 200) / 326.5, y); };
            p.drawLine(at(rows[row]), at(rows[row + 1]));
        }
    }

    // The walls, laid in brick courses, with two windows and a door.
    const QRectF body(34.5, 72.5, 78, 54);
    p.setPen(Qt::NoPen);
    p.setBrush(Alpha(colour::Charcoal, 200));
    p.drawRect(body);
    p.setPen(faint);
    for (double y = body.top() + 6; y < body.bottom(); y += 6) {
        p.drawLine(QPointF(body.left(), y), QPointF(body.right(), y));
    }
    p.setPen(line);
    p.setBrush(Qt::NoBrush);
    p.drawRect(body);
    for (const QRectF& window : {QRectF(44.5, 84.5, 16, 18), QRectF(86.5, 84.5, 16, 18)}) {
        p.setBrush(Alpha(colour::Glass, 70));
        p.drawRect(window);
        p.drawLine(QPointF(window.center().x(), window.top()),
                   QPointF(window.center().x(), window.bottom()));
        p.drawLine(QPointF(window.left(), window.center().y()),
                   QPointF(window.right(), window.center().y()));
    }
    p.setBrush(Alpha(colour::Brick, 150));
    p.drawRect(QRectF(66.5, 98.5, 14, 28));

    // The chimney behind the roof, then the roof with its courses of tiles.
    p.setBrush(Alpha(colour::CharcoalLight, 255));
    p.drawRect(QRectF(92.5, 38.5, 10, 26));
    p.drawRect(QRectF(90.5, 34.5, 14, 4));
    const QPolygonF roof({{24.5, 74.5}, {73.5, 30.5}, {122.5, 74.5}});
    p.setBrush(colour::Brick.darker(105));
    p.drawPolygon(roof);
    p.save();
    QPainterPath inside;
    inside.addPolygon(roof);
    p.setClipPath(inside);
    p.setPen(QPen(Alpha(colour::BrickLight.lighter(130), 110), 1));
    for (double y = 41.5; y < 75; y += 7) {
        p.drawLine(QPointF(20, y), QPointF(130, y));
    }
    p.restore();
    // Smoke from the chimney.
    DrawSmoke(p, QPen(Alpha(colour::Stone, 110), 1.2), QPointF(97.5, 31), 17, 4.5);

    // A tree beside the house.
    p.setPen(line);
    p.drawLine(QPointF(138.5, 126.5), QPointF(138.5, 106));
    p.setBrush(QColor(0x5F, 0x75, 0x46));
    p.drawEllipse(QPointF(138.5, 92), 13, 16);

    // The ground the house stands on.
    p.setPen(QPen(Alpha(colour::Stone, 200), 1));
    p.drawLine(QPointF(6, 126.5), QPointF(158, 126.5));
    p.restore();
}

}  // namespace

QImage DrawBanner() {
    QImage image = NewImage(kBannerWidth, kBannerHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    const QRect body(0, 0, kBannerWidth, kBannerHeight - kRule);
    FillDark(painter, body, colour::CharcoalLight, colour::Charcoal);

    // A wall drawn in fine lines on the right, fading out towards the name.
    QImage wall = NewImage(kBannerWidth, kBannerHeight);
    {
        QPainter layer(&wall);
        QColor line = colour::Stone;
        line.setAlpha(46);
        DrawBondLines(layer, QRectF(body), Bond{12, 38, 1}, QPen(line, 1));
    }
    FadeLayer(wall, QPointF(kBannerWidth, 0), QPointF(kBannerWidth * 0.45, 0));
    painter.drawImage(0, 0, wall);

    // The mark on a brick-red block at the left end.
    QLinearGradient block(0, 0, 0, body.height());
    block.setColorAt(0, colour::Brick.lighter(106));
    block.setColorAt(1, colour::BrickDark);
    painter.fillRect(QRect(0, 0, kMarkWidth, body.height()), block);
    DrawBrickMark(painter, QRectF(22, 16, 48, 48), colour::Paper);

    // "Brenk Termékkezelő": the maker's name set bold, the product's name beside it.
    const double left = kMarkWidth + 22;
    const double baseline = 45;
    const QFont name = BrandFont(31, true);
    painter.setPen(colour::Paper);
    painter.setFont(name);
    painter.drawText(QPointF(left, baseline), QStringLiteral("Brenk"));
    const double nameWidth = QFontMetricsF(name).horizontalAdvance(QStringLiteral("Brenk "));
    painter.setPen(colour::Stone);
    painter.setFont(BrandFont(31, false));
    painter.drawText(QPointF(left + nameWidth, baseline), QStringLiteral("Termékkezelő"));

    painter.setPen(colour::BrickLight.lighter(125));
    DrawSpaced(painter, BrandFont(11, true), 2.2, QPointF(left + 1, 66),
               QStringLiteral("ÉPÍTŐANYAGOK ARCHICAD-HEZ"));

    painter.fillRect(QRect(0, kBannerHeight - kRule, kBannerWidth, kRule), colour::Brick);
    return image;
}

QImage DrawSidePanel() {
    QImage image = NewImage(kSideWidth, kSideHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    FillDark(painter, image.rect(), colour::Charcoal, colour::CharcoalLight.darker(108));

    // A tray under the six buttons (which lie at x 6..156, y 8..326).
    const QRectF tray(2.5, 3.5, kSideWidth - 5, 328);
    QColor trayFill = colour::CharcoalLight;
    trayFill.setAlpha(150);
    QColor trayEdge = colour::WarmGrey;
    trayEdge.setAlpha(90);
    painter.setPen(QPen(trayEdge, 1));
    painter.setBrush(trayFill);
    painter.drawRoundedRect(tray, 4, 4);

    DrawHouseSketch(painter, QPointF(0, 336));

    // The banner's red block runs on down the left edge.
    painter.fillRect(QRect(0, 0, kRule, kSideHeight), colour::Brick);
    return image;
}

}  // namespace brenk::artwork
