/*
 * Converts between UTF-8, wide strings and the UTF-16 units a UniString holds, turning the UTF-8
 * library's exceptions into std::invalid_argument.
 */
#include "platform/host/UniString.hpp"

#include <utf8.h>

#include <stdexcept>

namespace GS {

// Null is replaced first, because building a string_view from a null pointer is undefined.
UniString::UniString(const char* text, CharCode)
    : UniString(text == nullptr ? std::string_view{} : std::string_view{text}) {}

UniString::UniString(std::string_view utf8) {
    try {
        utf8::utf8to16(utf8.begin(), utf8.end(), std::back_inserter(units));
    } catch (const utf8::exception&) {
        throw std::invalid_argument("GS::UniString: the text is not valid UTF-8");
    }
}

UniString::UniString(const std::wstring& utf16Units) {
    units.reserve(utf16Units.size());
    for (wchar_t unit : utf16Units) {
        // Where wchar_t has 32 bits, 0x1F600 is refused here, not split into a surrogate pair.
        if (static_cast<unsigned long>(unit) > 0xFFFFUL) {
            throw std::invalid_argument(
                "GS::UniString: a wide character is not a UTF-16 code unit");
        }
        units.push_back(static_cast<char16_t>(unit));
    }
}

// Widens unit by unit, so a surrogate pair stays two elements.
std::wstring UniString::ToWide() const {
    return {units.begin(), units.end()};
}

std::string UniString::ToUtf8() const {
    std::string out;
    try {
        utf8::utf16to8(units.begin(), units.end(), std::back_inserter(out));
    } catch (const utf8::exception&) {
        throw std::invalid_argument("GS::UniString: the string holds an unpaired surrogate");
    }
    return out;
}

UniString& UniString::Append(const UniString& other) {
    units += other.units;
    return *this;
}

}  // namespace GS
