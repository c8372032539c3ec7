#pragma once

#include <cstdint>
#include <filesystem>

#include "icon_rules/ImageHeader.hpp"

namespace valkor::icons {

// Files this large or larger are not read: one catalogue image must not exhaust memory.
constexpr std::uintmax_t MaxFileSize = 16U * 1024U * 1024U;

// The largest image an icon may be once decoded: neither side over MaxSide pixels and no more
// than MaxPixels in all. A small file can claim a huge picture, so this is told from the header
// before anything is decoded.
constexpr std::uint32_t MaxSide = 4096;
constexpr std::uint64_t MaxPixels = 16'000'000;

bool IsTooLargeToShow(const ImageSize& size);

// Whether `file`, with every link on its way followed, lies inside `folder` (also resolved),
// below it rather than the folder itself. False when either cannot be resolved.
bool ResolvesInside(const std::filesystem::path& file, const std::filesystem::path& folder);

}  // namespace valkor::icons
