#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>

namespace brenk::artwork {

// The six product categories, in the order of the dialog's buttons.
inline constexpr int kCategoryCount = 6;

// Draws the pictogram of category `category` (0..5) into `box` (drawn on a 24 x 24 grid and
// scaled to it): shapes in `ink`, the joints cut into them in `ground`, the colour beneath.
void DrawCategoryPictogram(QPainter& painter, int category, const QRectF& box, const QColor& ink,
                           const QColor& ground);

// A curl of smoke rising from `base` by `height` pixels, swaying by `sway` to each side.
void DrawSmoke(QPainter& painter, const QPen& pen, QPointF base, double height, double sway);

// The brand's mark, three courses of bricks in running bond, filling `box` (square).
void DrawBrickMark(QPainter& painter, const QRectF& box, const QColor& brick);

}  // namespace brenk::artwork
