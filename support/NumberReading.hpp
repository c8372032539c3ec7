#pragma once

#include <cstdint>
#include <string_view>

namespace valkor::importers {

// The number types of the data files' fields, as the add-on reads them: 16 and 32 bits, the
// host's 32-bit long, and double.
enum class NumberType { Short, Int, Long, Double };

// What the add-on's reading makes of a number text (a classic-locale extraction: leading blanks
// skipped, the longest number prefix taken, the rest ignored, 0 for what is no number or does
// not fit), and what is wrong with the text.
struct NumberReading {
    enum class Fault {
        None,
        NotANumber,  // empty, or not beginning with a number: read as 0
        OutOfRange,  // a number that does not fit the type: read as 0
        Fraction,    // a whole-number field given a fraction or an exponent: cut to its digits
        Trailing,    // other characters after the number: ignored
    };

    Fault fault = Fault::None;
    double value = 0.0;     // what the add-on reads
    std::string_view rest;  // the ignored characters, for Fraction and Trailing
};

// `text` is 0-terminated; `rest` points into it.
NumberReading ReadNumber(const char* text, NumberType type);

template <class T>
constexpr NumberType NumberTypeOf();
template <>
constexpr NumberType NumberTypeOf<std::int16_t>() {
    return NumberType::Short;
}
template <>
constexpr NumberType NumberTypeOf<std::int32_t>() {
    return NumberType::Int;
}
template <>
constexpr NumberType NumberTypeOf<long>() {
    return NumberType::Long;
}
template <>
constexpr NumberType NumberTypeOf<double>() {
    return NumberType::Double;
}

}  // namespace valkor::importers
