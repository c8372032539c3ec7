#pragma once

#include <cstdint>

namespace valkor::importers {

// What reading a number of type T the way a classic-locale stream extraction does makes of a
// text: leading white space is skipped, an optional sign, then the longest prefix that forms a
// number of the type; the rest of the text is ignored.
template <class T>
struct NumberScan {
    enum class Status {
        Read,        // `value` holds the number
        NotANumber,  // the text does not begin with a number of the type
        OutOfRange,  // it does, but the number does not fit the type
    };

    T value = 0;  // 0 unless Read
    Status status = Status::NotANumber;
    const char* end = nullptr;  // the first character after the number, when Read
};

template <class T>
NumberScan<T> ScanNumber(const char* text);

template <>
NumberScan<std::int16_t> ScanNumber<std::int16_t>(const char* text);
template <>
NumberScan<std::int32_t> ScanNumber<std::int32_t>(const char* text);
template <>
NumberScan<long> ScanNumber<long>(const char* text);
template <>
NumberScan<double> ScanNumber<double>(const char* text);

// The number as ScanNumber reads it; a text that does not begin with a number, or a value that
// does not fit the type, gives 0. No stream is involved, so this is cheap enough for every value
// of a file. A null text gives 0.
template <class T>
T ParseNumber(const char* text) {
    return text == nullptr ? T{0} : ScanNumber<T>(text).value;
}

}  // namespace valkor::importers
