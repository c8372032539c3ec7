#pragma once

#include <cstddef>
#include <glm/vec2.hpp>
#include <optional>

#include "icon_rules/ImageHeader.hpp"
#include "platform/dg/Icon.hpp"
#include "platform/graphics/Image.hpp"
#include "platform/graphics/NativeImage.hpp"
#include "ui/IIconOwner.hpp"

namespace valkor::ac::dgx {

// A dialog icon decoded from encoded image bytes by the host's graphics libraries: the native
// image, the graphics image made from it and the dialog icon made from that. Bytes that do not
// decode give an empty icon; nothing throws for them.
class IconData : public IIconOwner {
public:
    // `encoding` is the host's code: 1 PNG, 0 JPEG, 2 any other (told by the bytes). The bytes
    // are read during the call only. With `fitInto` (most width, most height) the image is
    // shrunk to fit it, as FitInto does, and decoded at that size when its header gives its
    // own. A picture whose header makes it too large to show (valkor::icons::IsTooLargeToShow)
    // is not decoded: the icon stays empty and GetRefusedSize gives the header's size.
    IconData(const void* bytes, std::size_t count, int encoding,
             const std::optional<glm::dvec2>& fitInto = std::nullopt);

    const DG::Icon& GetIcon() const override { return icon; }

    // The image's size in pixels (0 x 0 when it did not decode).
    int GetWidth() const { return image.GetWidth(); }
    int GetHeight() const { return image.GetHeight(); }

    const std::optional<valkor::icons::ImageSize>& GetRefusedSize() const { return refusedSize; }

protected:
    // Shrinks the image, keeping its proportions, until it fits maxWidth x maxHeight; a smaller
    // image stays as it is (icons are never enlarged).
    void FitInto(double maxWidth, double maxHeight);

private:
    // Makes `decoded` the image, and the graphics image and the icon of it.
    void Show(const NewDisplay::NativeImage& decoded);

    std::optional<valkor::icons::ImageSize> refusedSize;
    NewDisplay::NativeImage nativeImage;
    GX::Image image;
    DG::Icon icon;
};

}  // namespace valkor::ac::dgx
