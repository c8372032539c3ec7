#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tools/resource_compiler/Diagnostics.hpp"
#include "tools/resource_compiler/ResourceSet.hpp"

namespace brenk::rc {

struct PixelSize {
    std::uint32_t width = 0;
    std::uint32_t height = 0;

    friend bool operator==(const PixelSize&, const PixelSize&) = default;
};

// The size a PNG file's header gives (its first chunk, IHDR); nothing when the bytes do not
// begin like a PNG file.
std::optional<PixelSize> PngSize(std::span<const std::byte> bytes);

// The size a file name promises by its ending "_WxH.png" ("Banner_884x83.png": 884 x 83);
// nothing for a name that does not end so.
std::optional<PixelSize> SizeInFileName(const std::string& fileName);

// The bytes of an image resource's file, after checking that it is a PNG file of the size its
// name says; nothing (and the reason in `diagnostics`, at the image's line) otherwise.
std::optional<std::vector<std::byte>> LoadImageFile(const ImageSource& image,
                                                    Diagnostics& diagnostics);

}  // namespace brenk::rc
