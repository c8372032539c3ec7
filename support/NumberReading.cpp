/*
 * Turns a number text into a value and a fault. ReadNumber picks the scan for the field's type,
 * and FromScan turns the scan's status and leftover characters into the result.
 */
#include "support/NumberReading.hpp"

#include <cstdint>
#include <limits>

#include "support/NumberText.hpp"

namespace valkor::importers {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsBlankOnly(std::string_view text) {
    return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos;
}

// A whole number followed by what would have made it a fraction or an exponent.
bool StartsFraction(std::string_view rest) {
    // The second character decides: "7.5" leaves ".5", a fraction, while "7." or "7 .5" counts as
    // plain trailing text.
    return rest.size() >= 2 && (rest[0] == '.' || rest[0] == 'e' || rest[0] == 'E') &&
           (IsDigit(rest[1]) || rest[1] == '-' || rest[1] == '+');
}

template <class T>
NumberReading FromScan(const NumberScan<T>& scan, bool wholeNumber) {
    NumberReading reading;
    using Status = typename NumberScan<T>::Status;
    // Both early returns leave the value at 0 and the rest empty.
    if (scan.status == Status::NotANumber) {
        reading.fault = NumberReading::Fault::NotANumber;
        return reading;
    }
    if (scan.status == Status::OutOfRange) {
        reading.fault = NumberReading::Fault::OutOfRange;
        return reading;
    }
    reading.value = static_cast<double>(scan.value);
    const std::string_view rest(scan.end);
    // Blanks after the number are no fault, so "12 " reads as 12 with an empty rest.
    if (!IsBlankOnly(rest)) {
        reading.rest = rest;
        reading.fault = wholeNumber && StartsFraction(rest) ? NumberReading::Fault::Fraction
                                                            : NumberReading::Fault::Trailing;
    }
    return reading;
}

}  // namespace

NumberReading ReadNumber(const char* text, NumberType type) {
    switch (type) {
        case NumberType::Short:
            return FromScan(ScanNumber<std::int16_t>(text), true);
        case NumberType::Int:
            return FromScan(ScanNumber<std::int32_t>(text), true);
        case NumberType::Long: {
            // The loader reads a long and keeps the host's 32 bits of it, or 0 when it does not
            // fit.
            NumberScan<long> scan = ScanNumber<long>(text);
            // Matters where long has 64 bits: 2147483648 scans there but is one past the 32-bit
            // maximum, so it becomes OutOfRange with value 0.
            if (scan.status == NumberScan<long>::Status::Read &&
                (scan.value < std::numeric_limits<std::int32_t>::min() ||
                 scan.value > std::numeric_limits<std::int32_t>::max())) {
                scan.status = NumberScan<long>::Status::OutOfRange;
                scan.value = 0;
            }
            return FromScan(scan, true);
        }
        case NumberType::Double:
            return FromScan(ScanNumber<double>(text), false);
    }
    // Reached only by a value outside the enumerators; gives 0 without a fault.
    return {};
}

}  // namespace valkor::importers
