/*
 * Paints running bond either as filled bricks or as joint lines, and fades a finished layer to
 * transparency. Both bond painters advance by brick plus joint, shift every second row by half
 * that pitch, and clip to the area within a save and restore, so the caller's painter is unchanged
 * afterwards.
 */
#include "tools/artwork/Masonry.hpp"

#include <QLinearGradient>
#include <cstdint>

namespace brenk::artwork {

namespace {

// A small fixed sequence, so that brick tones are the same on every machine and run.
class Tones {
public:
    int Next(int spread) {
        state = state * 1664525U + 1013904223U;
        // The upper bits are used because the low bits of such a generator repeat quickly. A
        // spread of 6 gives 0..12 minus 6, so -6..6.
        return spread == 0 ? 0 : static_cast<int>((state >> 16) % (2U * spread + 1U)) - spread;
    }

private:
    std::uint32_t state = 20140301U;
};

}  // namespace

void DrawBricks(QPainter& painter, const QRectF& area, const Bond& bond, const QColor& brick,
                int toneSpread) {
    painter.save();
    painter.setClipRect(area);
    painter.setPen(Qt::NoPen);
    // A new sequence for each call, so equal calls give equal tones.
    Tones tones;
    int row = 0;
    // Rows are laid from the bottom, so a whole course rests on the lower edge and any cut one
    // falls at the top.
    for (double y = area.bottom() - bond.course; y > area.top() - bond.course;
         y -= bond.course + bond.joint, ++row) {
        // The shift goes left, so that a cut brick fills the row's start instead of a gap.
        const double offset = row % 2 == 0 ? 0 : -(bond.length + bond.joint) / 2;
        for (double x = area.left() + offset; x < area.right(); x += bond.length + bond.joint) {
            const int tone = tones.Next(toneSpread);
            painter.setBrush(brick.lighter(100 + tone));
            painter.drawRect(QRectF(x, y, bond.length, bond.course));
        }
    }
    painter.restore();
}

void DrawBondLines(QPainter& painter, const QRectF& area, const Bond& bond, const QPen& pen) {
    painter.save();
    painter.setClipRect(area);
    painter.setPen(pen);
    int row = 0;
    const double step = bond.course + bond.joint;
    for (double y = area.top(); y < area.bottom(); y += step, ++row) {
        painter.drawLine(QPointF(area.left(), y + 0.5), QPointF(area.right(), y + 0.5));
        const double offset = row % 2 == 0 ? 0 : (bond.length + bond.joint) / 2;
        for (double x = area.left() + offset; x < area.right(); x += bond.length + bond.joint) {
            painter.drawLine(QPointF(x + 0.5, y), QPointF(x + 0.5, y + step));
        }
    }
    painter.restore();
}

void FadeLayer(QImage& layer, QPointF from, QPointF to, double keep) {
    QPainter painter(&layer);
    // This mode keeps the layer's colours and multiplies their opacity by the gradient's alpha, so
    // the gradient's black never shows.
    painter.setCompositionMode(QPainter::CompositionMode_DestinationIn);
    QLinearGradient fade(from, to);
    fade.setColorAt(0, QColor(0, 0, 0, static_cast<int>(255 * keep)));
    fade.setColorAt(1, QColor(0, 0, 0, 0));
    painter.fillRect(layer.rect(), fade);
}

}  // namespace brenk::artwork
