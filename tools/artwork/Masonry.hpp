#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QRectF>

namespace brenk::artwork {

// Brick courses in running bond across `area`: bricks of `length` x `course` pixels with
// `joint` pixels of mortar between them. Tones vary a little from brick to brick, the same on
// every run.
struct Bond {
    double course = 9;
    double length = 30;
    double joint = 2;
};
void DrawBricks(QPainter& painter, const QRectF& area, const Bond& bond, const QColor& brick,
                int toneSpread);

// Only the mortar lines of a bond, as a drawing does it.
void DrawBondLines(QPainter& painter, const QRectF& area, const Bond& bond, const QPen& pen);

// Fades what `layer` holds along the line from `from` (fully kept) to `to` (gone).
void FadeLayer(QImage& layer, QPointF from, QPointF to, double keep = 1.0);

}  // namespace brenk::artwork
