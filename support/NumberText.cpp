#include "support/NumberText.hpp"

#include <charconv>
#include <cstring>
#include <system_error>

namespace valkor::importers {

namespace {

bool IsClassicSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Start of the number proper: white space skipped, and a '+' dropped when a number follows it,
// because from_chars, unlike stream extraction, does not take one.
const char* NumberStart(const char* text) {
    while (IsClassicSpace(*text)) {
        ++text;
    }
    if (*text == '+' && text[1] != '-' && text[1] != '+') {
        ++text;
    }
    return text;
}

template <class T>
T ParseInteger(const char* text) {
    if (text == nullptr) {
        return 0;
    }
    const char* first = NumberStart(text);
    T value = 0;
    const auto [end, error] = std::from_chars(first, first + std::strlen(first), value);
    static_cast<void>(end);
    return error == std::errc() ? value : T{0};
}

}  // namespace

template <>
std::int16_t ParseNumber<std::int16_t>(const char* text) {
    return ParseInteger<std::int16_t>(text);
}

template <>
std::int32_t ParseNumber<std::int32_t>(const char* text) {
    return ParseInteger<std::int32_t>(text);
}

template <>
long ParseNumber<long>(const char* text) {
    return ParseInteger<long>(text);
}

template <>
double ParseNumber<double>(const char* text) {
    if (text == nullptr) {
        return 0.0;
    }
    const char* first = NumberStart(text);
    // Stream extraction knows no "inf", "nan" or hexadecimal forms; only digits start a number.
    const char* digits = *first == '-' ? first + 1 : first;
    if (!IsDigit(*digits) && !(*digits == '.' && IsDigit(digits[1]))) {
        return 0.0;
    }
    double value = 0.0;
    const auto [end, error] =
        std::from_chars(first, first + std::strlen(first), value, std::chars_format::general);
    static_cast<void>(end);
    return error == std::errc() ? value : 0.0;
}

}  // namespace valkor::importers
