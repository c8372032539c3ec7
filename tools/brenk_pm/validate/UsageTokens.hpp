#pragma once

#include <array>

namespace brenk::tools {

// The command-line words of the seven usage kinds, by kind number (VariationUsage::GetIndex).
inline constexpr std::array<const char*, 7> kUsageTokens = {"wall", "slab",   "roof",    "fill",
                                                            "mesh", "object", "skylight"};

// The word of a usage kind; "?" for a number that is no kind.
inline const char* UsageToken(int kind) {
    return kind >= 0 && kind < static_cast<int>(kUsageTokens.size())
               ? kUsageTokens[static_cast<std::size_t>(kind)]
               : "?";
}

}  // namespace brenk::tools
