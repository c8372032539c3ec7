/*
 * Decodes image bytes into a native image, a graphics image and a dialog icon, and rebuilds all
 * three when the image is shrunk.
 */
#include "ui/IconData.hpp"

#include "platform/graphics/NativeContext.hpp"

namespace valkor::ac::dgx {

IconData::IconData(const void* bytes, std::size_t count, int encoding)
    : nativeImage(bytes, count, encoding), image(nativeImage), icon(image.ToDGIcon()) {}

// For 200 x 100 into 50 x 20 the width gives scale 0.25 and 50 x 25, then the height gives a
// further 0.8, so 40 x 20 at scale 0.2.
void IconData::FitInto(double maxWidth, double maxHeight) {
    double width = image.GetWidth();
    double height = image.GetHeight();
    double scale = 1;
    if (width > maxWidth) {
        scale = maxWidth / width;
        width *= scale;
        height *= scale;
    }
    if (height > maxHeight) {
        const double further = maxHeight / height;
        width *= further;
        height *= further;
        scale *= further;
    }
    if (scale >= 1) {
        return;
    }
    NewDisplay::NativeImage fitted(static_cast<std::int32_t>(width),
                                   static_cast<std::int32_t>(height), nativeImage);
    const auto drawScale = static_cast<float>(scale);
    fitted.GetContext().DrawImage(nativeImage, drawScale, drawScale, 0.0F, 0.0, 0.0, 1.0,
                                  NewDisplay::NativeContext::SmoothFiltering);
    // The old image is the source of the drawing, so it is replaced only afterwards.
    nativeImage = fitted;
    image = GX::Image(nativeImage);
    icon = image.ToDGIcon();
}

}  // namespace valkor::ac::dgx
