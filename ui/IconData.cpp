/*
 * Decodes image bytes and derives from them the host image and the dialog icon, shrunk when a size
 * to fit is given. The size in the header is read first and decides whether the picture is
 * refused, decoded straight to a smaller size, or decoded whole and fitted afterwards. Each path
 * that yields a picture ends in Show.
 */
#include "ui/IconData.hpp"

#include <cstdint>
#include <string_view>

#include "icon_rules/IconLimits.hpp"
#include "platform/graphics/NativeContext.hpp"

namespace valkor::ac::dgx {

namespace {

// An image of width x height fitted into maxWidth x maxHeight, never enlarged: the scale and
// the fitted size.
struct Fit {
    double scale = 1;
    double width = 0;
    double height = 0;
};

// Fits the width first, then the height if the result is still too tall, and multiplies both steps
// into one scale. 400 x 200 into 100 x 25 becomes 100 x 50 at 0.25, then 50 x 25 at 0.125.
Fit FitOf(double width, double height, double maxWidth, double maxHeight) {
    Fit fit{1, width, height};
    if (fit.width > maxWidth) {
        fit.scale = maxWidth / fit.width;
        fit.width *= fit.scale;
        fit.height *= fit.scale;
    }
    if (fit.height > maxHeight) {
        const double further = maxHeight / fit.height;
        fit.width *= further;
        fit.height *= further;
        fit.scale *= further;
    }
    return fit;
}

valkor::icons::ImageFormat FormatOf(int encoding) {
    switch (encoding) {
        case NewDisplay::NativeImage::PngEncoding:
            return valkor::icons::ImageFormat::Png;
        case NewDisplay::NativeImage::JpegEncoding:
            return valkor::icons::ImageFormat::Jpeg;
        default:
            return valkor::icons::ImageFormat::ByContent;
    }
}

}  // namespace

IconData::IconData(const void* bytes, std::size_t count, int encoding,
                   const std::optional<glm::dvec2>& fitInto)
    : image(nativeImage) {
    const std::optional<valkor::icons::ImageSize> header =
        bytes == nullptr
            ? std::nullopt
            : valkor::icons::ReadImageSize(std::string_view(static_cast<const char*>(bytes), count),
                                           FormatOf(encoding));
    // Returns before anything is decoded; refusedSize is how the caller learns why there is no
    // picture.
    if (header && valkor::icons::IsTooLargeToShow(*header)) {
        refusedSize = header;
        return;
    }
    if (header && fitInto) {
        // Decoded straight to the size it is shown at, so that a large picture is never held
        // whole; the fitting rule is FitInto's.
        const Fit fit = FitOf(header->width, header->height, fitInto->x, fitInto->y);
        if (fit.scale < 1) {
            Show(NewDisplay::NativeImage(bytes, count, encoding,
                                         static_cast<std::int32_t>(fit.width),
                                         static_cast<std::int32_t>(fit.height)));
            return;
        }
    }
    Show(NewDisplay::NativeImage(bytes, count, encoding));
    // Without a readable header the size is known only after decoding, so the shrinking is left to
    // this step.
    if (fitInto) {
        FitInto(fitInto->x, fitInto->y);
    }
}

void IconData::FitInto(double maxWidth, double maxHeight) {
    const Fit fit = FitOf(image.GetWidth(), image.GetHeight(), maxWidth, maxHeight);
    if (fit.scale >= 1) {
        return;
    }
    // The casts drop fractions, so a fitted height of 33.3 gives 33 pixels.
    NewDisplay::NativeImage fitted(static_cast<std::int32_t>(fit.width),
                                   static_cast<std::int32_t>(fit.height), nativeImage);
    const auto drawScale = static_cast<float>(fit.scale);
    fitted.GetContext().DrawImage(nativeImage, drawScale, drawScale, 0.0F, 0.0, 0.0, 1.0,
                                  NewDisplay::NativeContext::SmoothFiltering);
    Show(fitted);
}

void IconData::Show(const NewDisplay::NativeImage& decoded) {
    // The order matters: the image is made from the stored native image, and the icon from that
    // image.
    nativeImage = decoded;
    image = GX::Image(nativeImage);
    icon = image.ToDGIcon();
}

}  // namespace valkor::ac::dgx
