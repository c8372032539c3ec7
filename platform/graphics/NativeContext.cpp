/*
 * Draws one image into another with a QPainter. Unusable input is turned away first, and a source
 * that is also the target is copied. An upright draw at scales up to 1 then resizes the pixels
 * beforehand, while turning, enlarging or mirroring goes through the painter's transformation.
 */
#include "platform/graphics/NativeContext.hpp"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/graphics/NativeImage.hpp"
#include "platform/graphics/qt/NativeImageData.hpp"

namespace NewDisplay {

void NativeContext::DrawImage(const NativeImage& source, float scaleX, float scaleY, float rotation,
                              double x, double y, double opacity, int filtering) {
    QImage& into = ImageAccess::Pixels(*target);
    const QImage& from = ImageAccess::Pixels(source);
    const bool numbers = std::isfinite(scaleX) && std::isfinite(scaleY) &&
                         std::isfinite(rotation) && std::isfinite(x) && std::isfinite(y) &&
                         std::isfinite(opacity);
    if (into.isNull() || from.isNull() || !numbers || scaleX == 0 || scaleY == 0 || opacity <= 0) {
        return;
    }
    const bool smooth = filtering == SmoothFiltering;
    // Drawn onto itself, the source would change while it is read.
    const QImage copy = &source == target ? from.copy() : QImage();
    const QImage& pixels = copy.isNull() ? from : copy;

    // Painting detaches the target's pixels from any image that shares them, so earlier copies
    // stay unchanged.
    QPainter painter(&into);
    painter.setOpacity(std::min(opacity, 1.0));
    if (rotation == 0 && scaleX > 0 && scaleY > 0 && scaleX <= 1 && scaleY <= 1) {
        // Shrinking ahead of the painter averages every source pixel; the painter's own
        // transformation would only sample them.
        const auto shrink = [](int length, float scale) {
            // Rounds to whole pixels but never to none: 5 at 0.5 gives 3, and 3 at 0.1 gives 1
            // rather than 0.
            return static_cast<int>(std::max(1L, std::lround(length * double{scale})));
        };
        const QSize size(shrink(pixels.width(), scaleX), shrink(pixels.height(), scaleY));
        const QImage shrunk =
            size == pixels.size()
                ? pixels
                : pixels.scaled(size, Qt::IgnoreAspectRatio,
                                smooth ? Qt::SmoothTransformation : Qt::FastTransformation);
        painter.drawImage(QPointF(x, y), shrunk);
        return;
    }
    painter.setRenderHint(QPainter::SmoothPixmapTransform, smooth);
    // The painter applies these to the source in reverse: scale, rotate, then move. So (x, y)
    // itself is neither scaled nor turned.
    painter.translate(x, y);
    painter.rotate(double{rotation} * 180.0 / std::numbers::pi);
    painter.scale(scaleX, scaleY);
    painter.drawImage(QPointF(0, 0), pixels);
}

}  // namespace NewDisplay
