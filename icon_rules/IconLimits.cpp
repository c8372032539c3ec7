/*
 * Judges an icon by its header's claimed size and by where its path really leads.
 */
#include "icon_rules/IconLimits.hpp"

#include <algorithm>
#include <system_error>

namespace valkor::icons {

bool IsTooLargeToShow(const ImageSize& size) {
    // Two sides within MaxSide can still exceed MaxPixels: 4096 x 4096 is 16,777,216.
    return size.width > MaxSide || size.height > MaxSide ||
           std::uint64_t{size.width} * size.height > MaxPixels;
}

bool ResolvesInside(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code error;
    const std::filesystem::path real = std::filesystem::weakly_canonical(file, error);
    if (error) {
        return false;
    }
    const std::filesystem::path root = std::filesystem::weakly_canonical(folder, error);
    if (error) {
        return false;
    }
    const auto [end, rest] = std::mismatch(root.begin(), root.end(), real.begin(), real.end());
    // Whole path components are compared, so /a/bc is not inside /a/b.
    return end == root.end() && rest != real.end();
}

}  // namespace valkor::icons
