/*
 * Paints a dialog screenshot with a frame and puts numbered badges on its controls. For each
 * callout the rectangles of its items are merged, and an anchor point of that area is taken in
 * screenshot pixels. The point is then scaled to the drawn picture and held inside its edges
 * before the badge is painted over it.
 */
#include "tools/manual/DialogFigure.hpp"

#include <QFont>
#include <QPen>
#include <algorithm>

#include "tools/artwork/Brand.hpp"

namespace brenk::manual {

namespace {

namespace colour = brenk::artwork::colour;

// Starting from a null rectangle is harmless: united returns the other operand then, so the origin
// is not drawn into the area.
QRectF UnionOf(const UiTexts& ui, const std::vector<int>& items) {
    QRectF area;
    for (const int item : items) {
        const platform::resources::PixelRect rect = ui.ShownRect(item);
        area = area.united(QRectF(rect.x, rect.y, rect.width, rect.height));
    }
    return area;
}

QPointF AnchorPoint(const QRectF& area, const Callout& callout) {
    QPointF point;
    switch (callout.anchor) {
        case Anchor::TopLeft:
            point = area.topLeft();
            break;
        case Anchor::LeftMiddle:
            point = QPointF(area.left(), area.center().y());
            break;
        case Anchor::RightMiddle:
            point = QPointF(area.right(), area.center().y());
            break;
    }
    // The offset is added before scaling, so it counts in screenshot pixels.
    return point + QPointF(callout.dx, callout.dy);
}

// Sizes follow the radius; two-digit numbers get a smaller font to fit, 10 instead of 12 pixels at
// radius 10. Pen, brush and font stay changed, and the caller's restore undoes that.
void DrawBadge(QPainter& painter, const QPointF& centre, double radius, int number) {
    painter.setPen(QPen(Qt::white, radius * 0.18));
    painter.setBrush(colour::Brick);
    painter.drawEllipse(centre, radius, radius);
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(static_cast<int>(radius * (number < 10 ? 1.25 : 1.05)));
    painter.setFont(font);
    painter.setPen(Qt::white);
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    painter.drawText(box, Qt::AlignCenter, QString::number(number));
}

}  // namespace

void DrawDialogFigure(QPainter& painter, const QRectF& target, const QImage& screenshot,
                      const UiTexts& ui, const std::vector<Callout>& callouts, double badgeRadius) {
    const double scale = target.width() / screenshot.width();
    const QRectF picture(target.topLeft(), QSizeF(target.width(), screenshot.height() * scale));
    painter.save();
    // A screenshot compressed as JPEG would blur its text.
    painter.setRenderHint(QPainter::LosslessImageRendering);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.drawImage(picture, screenshot);
    painter.setPen(QPen(colour::WarmGrey, badgeRadius * 0.08));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(picture);
    for (const Callout& callout : callouts) {
        const QPointF at = AnchorPoint(UnionOf(ui, callout.items), callout);
        // With a picture 500 wide and a radius of 10, the centre stays between 10 and 490.
        // Clamping needs a lower bound not above the upper, so the picture must measure at least
        // two radii each way.
        const QPointF centre(
            picture.left() + std::clamp(at.x() * scale, badgeRadius, picture.width() - badgeRadius),
            picture.top() +
                std::clamp(at.y() * scale, badgeRadius, picture.height() - badgeRadius));
        DrawBadge(painter, centre, badgeRadius, callout.number);
    }
    painter.restore();
}

}  // namespace brenk::manual
