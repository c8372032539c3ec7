#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include "platform/dg/Types.hpp"

namespace DG {

namespace detail {
struct IconAccess;
}

// A picture that items show: a value whose copies share one ready-made native image, so handing
// it to a list entry converts nothing. Empty by default.
class Icon {
public:
    Icon() = default;
    // The icon (or, when there is no icon of that number, the picture) of a registered module;
    // empty when the module has neither or its bytes do not decode.
    Icon(ResourceModule module, std::int32_t number);

    // An icon of the given pixels: one 32-bit value per pixel, 0xAARRGGBB with the colours
    // premultiplied by alpha, rows from the top, width values a row. Empty for a size below 1 or
    // too few pixels.
    static Icon FromPixels(std::int32_t width, std::int32_t height,
                           std::span<const std::uint32_t> premultipliedArgb);

    bool IsEmpty() const { return data == nullptr; }
    std::int32_t GetWidth() const;
    std::int32_t GetHeight() const;

private:
    friend struct detail::IconAccess;
    struct Data;
    std::shared_ptr<const Data> data;
};

}  // namespace DG
