#pragma once

#include <cstdint>

#include "platform/dg/Icon.hpp"
#include "platform/graphics/NativeImage.hpp"

namespace GX {

// A picture to show: made from a native image (whose pixels it shares until either changes).
class Image {
public:
    explicit Image(const NewDisplay::NativeImage& image) : image(image) {}

    std::int32_t GetWidth() const;
    std::int32_t GetHeight() const;

    // The dialog icon of these pixels; empty for an empty image.
    DG::Icon ToDGIcon() const;

private:
    NewDisplay::NativeImage image;
};

}  // namespace GX
