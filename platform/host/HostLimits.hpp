#pragma once

// The widths of the host's fixed text fields and the ranges of its 16-bit counts and indexes, in
// one place: the add-on refuses what the host cannot hold, the simulated host refuses the same,
// and brenk-pm validate reports it before a create. Messages that state one of these numbers
// keep their own text and tie it to the constant with a static_assert.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string_view>

namespace platform {

// Width of the host's fixed name fields in UTF-16 units, terminator included: attribute names,
// texture names and library part file names.
inline constexpr std::size_t NameFieldUnits = 256;
// The longest name such a field holds.
inline constexpr std::size_t LongestNameUnits = NameFieldUnits - 1;

// The add-on searches a library part as its name followed by this extension, so the name itself
// leaves room for it in the file-name field.
inline constexpr std::wstring_view LibraryPartExtension = L".gsm";
inline constexpr std::size_t LongestLibraryPartNameUnits =
    LongestNameUnits - LibraryPartExtension.size();

// Widths of the library part and parameter fields, terminator included.
inline constexpr std::size_t LibraryPartIdChars = 128;
inline constexpr std::size_t ParameterNameUnits = 64;
inline constexpr std::size_t ParameterTextUnits = 256;

// A composite's skin count is a signed 16-bit field.
inline constexpr std::size_t MostSkins = std::numeric_limits<std::int16_t>::max();
// A composite has one skin line more than skins: the faces between and around them.
constexpr std::size_t SkinLineCount(std::size_t skins) {
    return skins + 1;
}

// A fill line's part count is a signed 16-bit field counting a dash and a gap each.
inline constexpr std::size_t MostDashPairs = std::numeric_limits<std::int16_t>::max() / 2;

// Project attribute indexes, per type; an index below the first means none.
inline constexpr std::int16_t FirstAttributeIndex = 1;
inline constexpr std::int16_t LastAttributeIndex = std::numeric_limits<std::int16_t>::max();

}  // namespace platform
