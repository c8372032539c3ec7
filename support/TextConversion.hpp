#pragma once

#include <string>
#include <string_view>

namespace valkor {

// The model's wide strings hold UTF-16 code units, one per wchar_t element, whatever the width of
// wchar_t on the platform; lengths and comparisons are therefore those of UTF-16.

// Strict UTF-8 to UTF-16. Malformed or truncated input throws utf8::exception (not a
// ValkorException).
std::wstring ToWide(std::string_view utf8);
inline std::wstring ToWide(const char* utf8) {
    return ToWide(std::string_view(utf8 ? utf8 : ""));
}
inline std::wstring ToWide(const std::string& utf8) {
    return ToWide(std::string_view(utf8));
}

// ToWide into an existing string, reusing its storage: for look-up keys converted once per
// element of a large file. Same failure rule; `target` is unspecified after a throw.
void AssignWide(std::string_view utf8, std::wstring& target);

// Strict UTF-16 to UTF-8. An unpaired surrogate throws utf8::invalid_utf16.
std::string ToUtf8(std::wstring_view utf16);

// UTF-16 to UTF-8 for showing a text that need not be well formed (a name in a hand-made model,
// a project record): each unpaired surrogate and each unit above 0xFFFF becomes U+FFFD. Never
// throws but std::bad_alloc.
std::string ToUtf8Replacing(std::wstring_view utf16);

// Appends `text` (UTF-8) as XML or HTML content or attribute value: & < > " ' as character
// references, a carriage return as a line feed, other control characters, C1 controls,
// non-characters and bytes that are no UTF-8 as U+FFFD, so that nothing of the text can end a
// tag, an attribute or the document's encoding.
void AppendEscapedMarkup(std::string& out, std::string_view text);
std::string EscapeMarkup(std::string_view text);

// True exactly when the text, lower-cased, is "true". A null text is false.
bool ParseBool(const char* text);

}  // namespace valkor
