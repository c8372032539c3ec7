#include "TextConversion.hpp"

#include <utf8.h>

#include <cctype>
#include <iterator>

namespace valkor {

namespace {

// utfcpp's UTF-16 reader masks each unit to 16 bits; a wchar_t above 0xFFFF is no UTF-16 unit
// and must not be silently truncated into one.
void RequireUtf16Units(std::wstring_view text) {
    for (const wchar_t unit : text) {
        if (static_cast<std::uint32_t>(unit) > 0xFFFFu) {
            throw utf8::invalid_utf16(static_cast<utf8::uint16_t>(0xFFFFu));
        }
    }
}

}  // namespace

std::wstring ToWide(std::string_view utf8Text) {
    std::wstring result;
    result.reserve(utf8Text.size());
    utf8::utf8to16(utf8Text.begin(), utf8Text.end(), std::back_inserter(result));
    return result;
}

std::string ToUtf8(std::wstring_view utf16) {
    if constexpr (sizeof(wchar_t) > 2) {
        RequireUtf16Units(utf16);
    }
    std::string result;
    result.reserve(utf16.size());
    utf8::utf16to8(utf16.begin(), utf16.end(), std::back_inserter(result));
    return result;
}

bool ParseBool(const char* text) {
    if (text == nullptr) {
        return false;
    }
    static constexpr char kTrue[] = "true";
    std::size_t i = 0;
    for (; text[i] != '\0'; ++i) {
        if (i >= 4 || std::tolower(static_cast<unsigned char>(text[i])) != kTrue[i]) {
            return false;
        }
    }
    return i == 4;
}

}  // namespace valkor
