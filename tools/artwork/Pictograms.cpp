/*
 * Draws the category pictograms, the smoke curl and the brick mark as vector shapes. The
 * pictograms and the mark work in 24 x 24 units, which a Grid object maps onto the target box
 * until the function returns. Pictograms lay down solid shapes in the ink colour and then paint
 * details over them in the ground colour, so these look cut out only if that colour matches what
 * lies beneath. DrawSmoke uses the painter's current coordinates, which lets it serve inside a
 * grid as well as outside one.
 */
#include "tools/artwork/Pictograms.hpp"

#include <QPainterPath>
#include <QPolygonF>
#include <array>
#include <cmath>
#include <vector>

namespace brenk::artwork {

namespace {

// Maps the 24 x 24 design grid onto the box for the lifetime of the object.
class Grid {
public:
    // Translating before scaling keeps the box's corner in the caller's units. In a box 48 wide,
    // grid x 12 lands 24 to the right of its left edge. Width and height scale separately, so a
    // box that is not square stretches the figure.
    Grid(QPainter& painter, const QRectF& box) : painter(painter) {
        painter.save();
        painter.translate(box.topLeft());
        painter.scale(box.width() / 24.0, box.height() / 24.0);
    }
    // Besides the transform this brings back the caller's pen, brush and render hints, so the
    // drawing functions can change them freely.
    ~Grid() { painter.restore(); }
    // A copy would call restore a second time for a single save.
    Grid(const Grid&) = delete;
    Grid& operator=(const Grid&) = delete;

private:
    QPainter& painter;
};

QPen Line(const QColor& colour, double width) {
    QPen pen(colour, width);
    // Flat caps end a line exactly at its coordinates; Qt's default square cap would add half the
    // pen's width at each end.
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    return pen;
}

// Two buildings of several storeys, their windows cut out.
void Magasepites(QPainter& p, const QColor& ink, const QColor& ground) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(3, 2.5, 10, 19.5));
    p.drawRect(QRectF(14.5, 9, 7.5, 13));
    p.setBrush(ground);
    for (int row = 0; row < 5; ++row) {
        for (int column = 0; column < 2; ++column) {
            p.drawRect(QRectF(5 + column * 4, 4.5 + row * 3.4, 2, 2));
        }
    }
    for (int row = 0; row < 3; ++row) {
        p.drawRect(QRectF(17.25, 11 + row * 3.4, 2, 2));
    }
    // The door reaches down to 22, the building's lower edge, so it opens onto the ground.
    p.drawRect(QRectF(6.8, 19.5, 2.4, 2.5));
}

// A chimney on a roof slope, smoke above it.
void Kemeny(QPainter& p, const QColor& ink, const QColor& ground) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({{1.5, 22}, {1.5, 19}, {22.5, 11.5}, {22.5, 22}}));
    // The shaft ends at 16.5, below the slope's surface at both of its sides (about 15.1 and
    // 13.1), so no gap shows at the roof.
    p.drawRect(QRectF(12.5, 7.5, 5.5, 9));
    p.drawRect(QRectF(11.5, 5.5, 7.5, 2.5));
    p.setPen(Line(ground, 1.0));
    p.drawLine(QPointF(12.5, 10.5), QPointF(18, 10.5));
    p.drawLine(QPointF(12.5, 13.5), QPointF(18, 13.5));
    p.drawLine(QPointF(15.25, 10.5), QPointF(15.25, 13.5));
    const QPen smoke = Line(ink, 1.4);
    // This curl rises from 4 to 0.8; with half the pen's width of 0.7 it just stays inside the
    // grid.
    DrawSmoke(p, smoke, QPointF(15, 4), 3.2, 1.5);
    DrawSmoke(p, smoke, QPointF(18.5, 3.6), 2.7, 1.3);
}

// A gable roof covered with courses of tiles, over a low wall.
void Teto(QPainter& p, const QColor& ink, const QColor& ground) {
    const QPolygonF roof({{12, 2}, {23.5, 16}, {0.5, 16}});
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(roof);
    p.drawRect(QRectF(5, 17.2, 14, 4.8));
    p.save();
    QPainterPath inside;
    inside.addPolygon(roof);
    // The clip lets the course lines run across the full grid and still end at the roof's slanted
    // sides.
    p.setClipPath(inside);
    p.setPen(Line(ground, 1.0));
    // The last value only gives the lowest joints an end: it lies below the eaves at 16, and the
    // loop draws no course line for it.
    const std::array<double, 4> courses{7, 10.5, 13.5, 16.5};
    for (std::size_t row = 0; row + 1 < courses.size(); ++row) {
        p.drawLine(QPointF(0, courses[row]), QPointF(24, courses[row]));
        const double step = 3.5;
        // Odd rows start 1.75 further right, half a step, so the joints alternate.
        for (double x = row % 2 == 0 ? 1.5 : 3.25; x < 24; x += step) {
            p.drawLine(QPointF(x, courses[row]), QPointF(x, courses[row + 1]));
        }
    }
    p.restore();
}

// Paving stones in running bond, seen on the ground plane.
void Terburkolat(QPainter& p, const QColor& ink, const QColor& ground) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({{6.5, 5}, {17.5, 5}, {23, 21.5}, {1, 21.5}}));
    p.setPen(Line(ground, 1.0));
    const std::array<double, 4> rows{5, 9.5, 15, 21.5};
    // The first and last rows are the shape's own edges, so only the two between them get a line.
    for (std::size_t i = 1; i + 1 < rows.size(); ++i) {
        // t runs from 0 at the back edge to 1 at the front and widens the line with the shape. At
        // y 9.5 it is 4.5 / 16.5, or 0.27, which gives a line from 5 to 19.
        const double t = (rows[i] - 5) / 16.5;
        p.drawLine(QPointF(6.5 - 5.5 * t, rows[i]), QPointF(17.5 + 5.5 * t, rows[i]));
    }
    // Joints run towards a vanishing point above the picture.
    const auto joint = [&p, &rows](std::size_t row, double bottomX) {
        const double vanishX = 12;
        const double vanishY = -11;
        const auto at = [&](double y) {
            // bottomX is where the joint would meet the front edge at 21.5. For bottomX 5, the
            // point at y 9.5 is 12 - 7 * 20.5 / 32.5, about 7.6.
            return QPointF(vanishX + (bottomX - vanishX) * (y - vanishY) / (21.5 - vanishY), y);
        };
        p.drawLine(at(rows[row]), at(rows[row + 1]));
    };
    joint(0, 12);
    joint(1, 5);
    joint(1, 19);
    joint(2, 12);
    joint(2, 1.5);
    joint(2, 22.5);
}

// A leaf above water: drainage and landscape.
void Kornyezet(QPainter& p, const QColor& ink, const QColor& ground) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    QPainterPath leaf;
    leaf.moveTo(4, 15);
    leaf.cubicTo(4, 6, 11, 2, 21, 2);
    leaf.cubicTo(21, 11, 16, 16, 7, 16);
    leaf.closeSubpath();
    p.drawPath(leaf);
    QPen vein = Line(ground, 1.1);
    vein.setCapStyle(Qt::RoundCap);
    p.setPen(vein);
    p.setBrush(Qt::NoBrush);
    QPainterPath stem;
    // The stem starts outside the leaf, where a stroke in the ground colour merges with the
    // background.
    stem.moveTo(3, 17.5);
    stem.cubicTo(8, 11, 12, 8, 17, 5.5);
    p.drawPath(stem);
    QPen wave = Line(ink, 1.6);
    wave.setCapStyle(Qt::RoundCap);
    p.setPen(wave);
    for (double y : {19.0, 22.3}) {
        QPainterPath water;
        water.moveTo(2, y);
        for (int i = 0; i < 4; ++i) {
            const double x = 2 + i * 5;
            // Each pass adds one wave 5 units long, first a crest and then a trough, since y grows
            // downwards. Four of them lead from x 2 to 22.
            water.cubicTo(x + 1.25, y - 1.6, x + 2.5, y - 1.6, x + 2.5, y);
            water.cubicTo(x + 3.75, y + 1.6, x + 5, y + 1.6, x + 5, y);
        }
        p.drawPath(water);
    }
}

// A shaped block with a star: the products that fit no other group.
void Specialis(QPainter& p, const QColor& ink, const QColor& ground) {
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    QPolygonF star;
    for (int i = 0; i < 10; ++i) {
        // Starts straight up and turns 36 degrees per point. Even points are the tips at radius
        // 11, odd ones the notches at 4.6, which makes a star of five points.
        const double angle = -M_PI / 2 + i * M_PI / 5;
        const double radius = i % 2 == 0 ? 11 : 4.6;
        star << QPointF(12 + radius * std::cos(angle), 12.8 + radius * std::sin(angle));
    }
    p.drawPolygon(star);
    p.setBrush(ground);
    p.drawEllipse(QPointF(12, 13.3), 1.6, 1.6);
}

}  // namespace

void DrawCategoryPictogram(QPainter& painter, int category, const QRectF& box, const QColor& ink,
                           const QColor& ground) {
    // The object needs a name: an unnamed one would be destroyed at once and undo the mapping
    // before anything is drawn.
    const Grid grid(painter, box);
    painter.setRenderHint(QPainter::Antialiasing, true);
    switch (category) {
        case 0:
            Magasepites(painter, ink, ground);
            break;
        case 1:
            Kemeny(painter, ink, ground);
            break;
        case 2:
            Teto(painter, ink, ground);
            break;
        case 3:
            Terburkolat(painter, ink, ground);
            break;
        case 4:
            Kornyezet(painter, ink, ground);
            break;
        // Takes category 5 and also any number outside the range, so a wrong index still draws a
        // figure here.
        default:
            Specialis(painter, ink, ground);
            break;
    }
}

void DrawSmoke(QPainter& painter, const QPen& pen, QPointF base, double height, double sway) {
    // The round cap is set on a copy, and the save below keeps pen and brush changes away from the
    // caller, who may go on drawing.
    QPen round = pen;
    round.setCapStyle(Qt::RoundCap);
    painter.save();
    painter.setPen(round);
    painter.setBrush(Qt::NoBrush);
    QPainterPath curl;
    curl.moveTo(base);
    // The control points pull first to one side and then to the other, which bends the line into
    // an S that ends straight above its base.
    curl.cubicTo(base + QPointF(-sway, -height * 0.35), base + QPointF(sway, -height * 0.6),
                 base + QPointF(0, -height));
    painter.drawPath(curl);
    painter.restore();
}

void DrawBrickMark(QPainter& painter, const QRectF& box, const QColor& brick) {
    const Grid grid(painter, box);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    painter.setBrush(brick);
    // Three courses; the middle one starts with half a brick, as a wall in running bond does.
    const double course = 6.4;
    const double gap = 1.4;
    for (int row = 0; row < 3; ++row) {
        // The courses start at 2, 9.8 and 17.6, and the last one ends at 24, the grid's lower
        // edge.
        const double y = 2 + row * (course + gap);
        if (row == 1) {
            // Both kinds of row span 1 to 23 with gaps of 1.4: 5.3 + 8.6 + 5.3 plus two gaps here,
            // 10.3 twice plus one gap in the others. A change of gap needs new widths in both.
            painter.drawRect(QRectF(1, y, 5.3, course));
            painter.drawRect(QRectF(7.7, y, 8.6, course));
            painter.drawRect(QRectF(17.7, y, 5.3, course));
        } else {
            painter.drawRect(QRectF(1, y, 10.3, course));
            painter.drawRect(QRectF(12.7, y, 10.3, course));
        }
    }
}

}  // namespace brenk::artwork
