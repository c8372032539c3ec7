/*
 * Reads numbers from the start of a text with from_chars, adding the leading white space and plus
 * sign it refuses. Each ScanNumber finds the number's start, parses from there and lets Scanned
 * turn the outcome into a status.
 */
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
    // The terminating null is not white space, so the loop ends with the text.
    while (IsClassicSpace(*text)) {
        ++text;
    }
    // "+5" becomes "5", but "+-5" keeps its plus, so that it fails instead of being read as -5.
    if (*text == '+' && text[1] != '-' && text[1] != '+') {
        ++text;
    }
    return text;
}

// Value stays 0 unless the status is Read: "70000" as a 16-bit integer gives OutOfRange and 0.
template <class T>
NumberScan<T> Scanned(const char* first, std::from_chars_result result, T value) {
    NumberScan<T> scan;
    if (result.ec == std::errc()) {
        scan.value = value;
        scan.status = NumberScan<T>::Status::Read;
        scan.end = result.ptr;
    } else if (result.ec == std::errc::result_out_of_range) {
        scan.status = NumberScan<T>::Status::OutOfRange;
        scan.end = first;
    } else {
        scan.end = first;
    }
    return scan;
}

template <class T>
NumberScan<T> ScanInteger(const char* text) {
    const char* first = NumberStart(text);
    T value = 0;
    const std::from_chars_result result = std::from_chars(first, first + std::strlen(first), value);
    return Scanned(first, result, value);
}

}  // namespace

template <>
NumberScan<std::int16_t> ScanNumber<std::int16_t>(const char* text) {
    return ScanInteger<std::int16_t>(text);
}

template <>
NumberScan<std::int32_t> ScanNumber<std::int32_t>(const char* text) {
    return ScanInteger<std::int32_t>(text);
}

template <>
NumberScan<long> ScanNumber<long>(const char* text) {
    return ScanInteger<long>(text);
}

template <>
NumberScan<double> ScanNumber<double>(const char* text) {
    const char* first = NumberStart(text);
    // Stream extraction knows no "inf", "nan" or hexadecimal forms; only digits start a number.
    const char* digits = *first == '-' ? first + 1 : first;
    // ".5" and "-.5" pass, while "-inf" and a lone "." stop here as NotANumber. "0x1F" passes on
    // its 0 and is read as 0, ending at the x.
    if (!IsDigit(*digits) && !(*digits == '.' && IsDigit(digits[1]))) {
        NumberScan<double> scan;
        scan.end = first;
        return scan;
    }
    double value = 0.0;
    const std::from_chars_result result =
        std::from_chars(first, first + std::strlen(first), value, std::chars_format::general);
    return Scanned(first, result, value);
}

}  // namespace valkor::importers
