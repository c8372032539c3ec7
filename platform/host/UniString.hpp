#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace GS {

using UniChar = char16_t;

// Character codes of narrow texts; the add-on uses UTF-8 only.
enum class CharCode : int { UTF8 = 99 };

// The host's string: a sequence of UTF-16 code units. Conversions from and to UTF-8 are
// strict: invalid UTF-8 input, or unpaired surrogates on output, throw std::invalid_argument.
class UniString {
public:
    UniString() = default;
    // Takes UTF-8 text (the only code supported); a null pointer gives the empty string.
    UniString(const char* text, CharCode code = CharCode::UTF8);
    explicit UniString(std::string_view utf8);
    explicit UniString(std::u16string units) : units(std::move(units)) {}
    // Takes a wide string whose elements each hold one UTF-16 code unit; a larger value
    // throws std::invalid_argument.
    explicit UniString(const std::wstring& utf16Units);

    std::size_t GetLength() const { return units.size(); }
    bool IsEmpty() const { return units.empty(); }
    UniChar operator[](std::size_t i) const { return units[i]; }

    // The code units with a terminating 0; valid until the string changes.
    const UniChar* ToUStr() const { return units.c_str(); }
    const std::u16string& Units() const { return units; }
    std::wstring ToWide() const;
    std::string ToUtf8() const;
    // The narrow text in the given code (UTF-8 is the only one).
    std::string ToCStr(CharCode = CharCode::UTF8) const { return ToUtf8(); }

    UniString& Append(const UniString& other);

    friend bool operator==(const UniString&, const UniString&) = default;

private:
    std::u16string units;
};

}  // namespace GS
