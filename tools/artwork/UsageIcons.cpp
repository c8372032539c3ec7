#include "tools/artwork/UsageIcons.hpp"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

#include "tools/artwork/Brand.hpp"

namespace brenk::artwork {

namespace {

constexpr int kWidth = 28;
constexpr int kHeight = 24;

QPen Outline() {
    QPen pen(colour::Charcoal, 1);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// A solid seen from the front right: front face, top face and right side, outlined.
void DrawBlock(QPainter& p, const QRectF& front, double depthX, double depthY, const QColor& face,
               const QColor& top, const QColor& side) {
    const QPointF d(depthX, -depthY);
    p.setPen(Outline());
    p.setBrush(top);
    p.drawPolygon(
        QPolygonF({front.topLeft(), front.topLeft() + d, front.topRight() + d, front.topRight()}));
    p.setBrush(side);
    p.drawPolygon(QPolygonF(
        {front.topRight(), front.topRight() + d, front.bottomRight() + d, front.bottomRight()}));
    p.setBrush(face);
    p.drawRect(front);
}

void Wall(QPainter& p) {
    const QRectF front(2.5, 9.5, 17, 12);
    DrawBlock(p, front, 6, 6, colour::Brick, colour::Stone, colour::BrickDark);
    // Courses and head joints on the front face.
    p.setPen(QPen(colour::Mortar, 1));
    p.drawLine(QPointF(3, 13.5), QPointF(19, 13.5));
    p.drawLine(QPointF(3, 17.5), QPointF(19, 17.5));
    for (double x : {8.5, 14.5}) {
        p.drawLine(QPointF(x, 10), QPointF(x, 13));
        p.drawLine(QPointF(x, 18), QPointF(x, 21));
    }
    p.drawLine(QPointF(11.5, 14), QPointF(11.5, 17));
}

void Slab(QPainter& p) {
    DrawBlock(p, QRectF(1.5, 12.5, 18, 5), 7, 7, colour::WarmGrey, colour::Stone,
              colour::CharcoalLight);
    // The screed laid on it, a course lighter than the slab.
    p.setPen(QPen(colour::Mortar, 1));
    p.drawLine(QPointF(2, 14.5), QPointF(19, 14.5));
}

// A roof plane rising from the eaves at the front to the ridge at the back; its thickness
// shows at the eaves and at the right verge. Returns the plane's top face.
QPolygonF RoofPlane(QPainter& p) {
    p.setPen(Outline());
    p.setBrush(colour::BrickDark);
    p.drawPolygon(QPolygonF(
        {{2.5, 19.5}, {19.5, 19.5}, {25.5, 4.5}, {25.5, 7.5}, {19.5, 22.5}, {2.5, 22.5}}));
    const QPolygonF plane({{2.5, 19.5}, {8.5, 4.5}, {25.5, 4.5}, {19.5, 19.5}});
    p.setBrush(colour::Brick);
    p.drawPolygon(plane);
    return plane;
}

void Roof(QPainter& p) {
    RoofPlane(p);
    // Courses of tiles along the eaves.
    p.setPen(QPen(colour::BrickLight.lighter(120), 1));
    for (double y : {8.5, 12.5, 16.5}) {
        const double inset = (19.5 - y) * 6.0 / 15.0;
        p.drawLine(QPointF(3.5 + inset, y), QPointF(18.5 + inset, y));
    }
}

void Fill(QPainter& p) {
    const QRectF area(3.5, 2.5, 21, 19);
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Paper);
    p.drawRect(area);
    p.save();
    p.setClipRect(area);
    p.setPen(QPen(colour::Brick, 1.3));
    for (double x = -20; x < 30; x += 4) {
        p.drawLine(QPointF(x, 24), QPointF(x + 24, 0));
    }
    p.restore();
    p.setPen(Outline());
    p.setBrush(Qt::NoBrush);
    p.drawRect(area);
}

void Mesh(QPainter& p) {
    // A patch of ground on a grid of points, raised into a hill, seen at a slant; cells are
    // drawn from the back so that the front ones cover them.
    constexpr int kColumns = 4;
    constexpr int kRows = 3;
    const auto height = [](int i, int j) {
        const double di = i - 2.0;
        const double dj = j - 1.6;
        return 7.5 * std::exp(-(di * di / 2.2 + dj * dj / 1.4));
    };
    const auto point = [&height](int i, int j) {
        return QPointF(1.5 + i * 5.0 + j * 2.0, 21.5 - j * 4.0 - height(i, j));
    };
    const QColor low(0x7E, 0x96, 0x5A);
    const QColor high(0xB7, 0xC7, 0x8E);
    p.setPen(QPen(QColor(0x3E, 0x52, 0x2E), 1));
    for (int j = kRows - 1; j >= 0; --j) {
        for (int i = 0; i < kColumns; ++i) {
            const double rise = (height(i, j) + height(i + 1, j + 1)) / 15.0;
            QColor shade;
            shade.setRgbF(low.redF() + (high.redF() - low.redF()) * rise,
                          low.greenF() + (high.greenF() - low.greenF()) * rise,
                          low.blueF() + (high.blueF() - low.blueF()) * rise);
            p.setBrush(shade);
            p.drawPolygon(
                QPolygonF({point(i, j), point(i + 1, j), point(i + 1, j + 1), point(i, j + 1)}));
        }
    }
}

void Object(QPainter& p) {
    DrawBlock(p, QRectF(4.5, 10.5, 12, 11), 7, 6, colour::Brick, colour::BrickLight,
              colour::BrickDark);
    // A library part: a tag on the box.
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Paper);
    p.drawRect(QRectF(7.5, 14.5, 6, 3));
}

void Skylight(QPainter& p) {
    RoofPlane(p);
    // The window set into the plane: its frame, the glass and a glint on it.
    p.setPen(Outline());
    p.setBrush(colour::Paper);
    p.drawPolygon(QPolygonF({{8.5, 16.5}, {11.7, 7.5}, {20.5, 7.5}, {17.3, 16.5}}));
    p.setPen(Qt::NoPen);
    p.setBrush(colour::Glass);
    p.drawPolygon(QPolygonF({{10.3, 15}, {12.8, 9}, {18.9, 9}, {16.4, 15}}));
    p.setPen(QPen(QColor(255, 255, 255, 190), 1));
    p.drawLine(QPointF(13.6, 13.6), QPointF(15.6, 10.2));
}

}  // namespace

QImage DrawUsageIcon(int usage) {
    QImage image = NewImage(kWidth, kHeight);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    switch (usage) {
        case 0:
            Wall(painter);
            break;
        case 1:
            Slab(painter);
            break;
        case 2:
            Roof(painter);
            break;
        case 3:
            Fill(painter);
            break;
        case 4:
            Mesh(painter);
            break;
        case 5:
            Object(painter);
            break;
        default:
            Skylight(painter);
            break;
    }
    return image;
}

}  // namespace brenk::artwork
