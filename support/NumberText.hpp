#pragma once

#include <cstdint>

namespace valkor::importers {

// Reads a number the way a classic-locale stream extraction does: leading white space is
// skipped, an optional sign, then the longest prefix that forms a number of the type; the rest
// of the text is ignored. A text that does not begin with a number, or a value that does not fit
// the type, gives 0. No stream is involved, so this is cheap enough for every value of a file.
template <class T>
T ParseNumber(const char* text);

template <>
std::int16_t ParseNumber<std::int16_t>(const char* text);
template <>
std::int32_t ParseNumber<std::int32_t>(const char* text);
template <>
long ParseNumber<long>(const char* text);
template <>
double ParseNumber<double>(const char* text);

}  // namespace valkor::importers
