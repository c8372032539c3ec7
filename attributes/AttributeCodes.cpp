/*
 * Turns the attribute file's coded texts into numbers. The fill and composite parsers share one
 * splitting loop and differ only in their token table, while a skin flag is compared as a whole
 * text and a pattern is decoded digit by digit. Unknown flags just add no bits, but a bad pattern
 * gives an empty optional, which stays distinct from a valid all-zero pattern.
 */
#include "attributes/AttributeCodes.hpp"

#include <cstring>
#include <string_view>

namespace valkor::ac::detail {

namespace {

struct FlagToken {
    std::string_view token;
    std::int32_t bit;
};

constexpr FlagToken kFillFlags[] = {
    {"ScaledFill", 1}, {"SectionFill", 2}, {"DrawingFill", 4}, {"SurfaceFill", 8}};

constexpr FlagToken kCompositeFlags[] = {
    {"CompositeWall", 1}, {"CompositeSlab", 2}, {"CompositeRoof", 4}, {"CompositeShell", 8}};

// The array reference accepts tables of exactly four entries, so adding a token means changing
// this signature too.
std::int32_t TokenBit(std::string_view token, const FlagToken (&table)[4]) {
    for (const FlagToken& entry : table) {
        if (entry.token == token) {
            return entry.bit;
        }
    }
    return 0;
}

std::int32_t ParseFlags(const char* text, const FlagToken (&table)[4]) {
    std::string_view rest(text);
    std::int32_t flags = 0;
    while (true) {
        const std::size_t bar = rest.find('|');
        // After the last bar, npos makes substr take the whole remainder.
        // "ScaledFill||SurfaceFill" gives 1, 0 and 8, so 9.
        flags |= TokenBit(rest.substr(0, bar), table);
        if (bar == std::string_view::npos) {
            return flags;
        }
        rest.remove_prefix(bar + 1);
    }
}

int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

}  // namespace

std::int32_t ParseFillFlags(const char* text) {
    return ParseFlags(text, kFillFlags);
}

std::int32_t ParseCompositeFlags(const char* text) {
    return ParseFlags(text, kCompositeFlags);
}

std::int32_t ParseSkinFlags(const char* text) {
    if (std::strcmp(text, "SkinIsCore") == 0) {
        return 2;
    }
    if (std::strcmp(text, "SkinIsFinish") == 0) {
        return 32;
    }
    return 0;
}

std::optional<FillPattern> ParseFillPattern(const char* text) {
    FillPattern pattern{};
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        // A terminating NUL is not a digit, so a short text stops here before its end is passed.
        const int high = HexDigitValue(text[2 * i]);
        if (high < 0) {
            return std::nullopt;
        }
        // Reached only after a valid high digit, so at worst this reads the terminating NUL.
        const int low = HexDigitValue(text[2 * i + 1]);
        if (low < 0) {
            return std::nullopt;
        }
        // "3F" gives 3 * 16 + 15 = 63.
        pattern[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    return pattern;
}

}  // namespace valkor::ac::detail
