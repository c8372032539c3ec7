#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace valkor::icons {

// The image format an icon file is handed over as, by its name: a name ending in ".png" in any
// letter case is PNG, in ".jpg" or ".jpeg" JPEG; anything else is told by its content.
enum class ImageFormat { Png, Jpeg, ByContent };

// How each format's bytes begin.
inline constexpr std::string_view PngSignature("\x89PNG\r\n\x1A\n", 8);
inline constexpr std::string_view JpegStart("\xFF\xD8", 2);

ImageFormat FormatOfName(std::string_view fileName);

struct ImageSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
};

// The size an image's header gives, read without decoding it: a PNG file's IHDR chunk, a JPEG
// file's first frame header (SOF), past the segments before it as a JPEG decoder skips them.
// PNG bytes are read only as PNG and JPEG bytes only as JPEG; ByContent takes either by its
// signature. Nothing when the bytes hold no such header. Never throws.
std::optional<ImageSize> ReadImageSize(std::string_view bytes, ImageFormat format);

}  // namespace valkor::icons
