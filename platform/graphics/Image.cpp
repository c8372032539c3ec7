/*
 * Reports the size of the held native image and converts its pixels to premultiplied 32-bit ARGB
 * to make a dialog icon of them.
 */
#include "platform/graphics/Image.hpp"

#include <QImage>
#include <span>

#include "platform/graphics/qt/NativeImageData.hpp"

namespace GX {

std::int32_t Image::GetWidth() const {
    return image.GetWidth();
}

std::int32_t Image::GetHeight() const {
    return image.GetHeight();
}

DG::Icon Image::ToDGIcon() const {
    const QImage& pixels = NewDisplay::ImageAccess::Pixels(image);
    if (pixels.isNull()) {
        return {};
    }
    // Rows of this format are whole 32-bit pixels with no padding.
    const QImage argb = pixels.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const auto count =
        static_cast<std::size_t>(argb.width()) * static_cast<std::size_t>(argb.height());
    // The span points into argb, which must therefore outlive this call; a 16 x 16 image passes
    // 256 values.
    return DG::Icon::FromPixels(
        argb.width(), argb.height(),
        std::span(reinterpret_cast<const std::uint32_t*>(argb.constBits()), count));
}

}  // namespace GX
