#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace valkor {

// The text with every control character written out, so that it stays on one line and cannot
// steer a terminal: line feed, carriage return and tab as \n, \r and \t, the other C0 controls
// and DEL as \xHH, the C1 controls (U+0080 to U+009F) as \u0080 to \u009F, and each byte that is
// not part of well-formed UTF-8 as \xHH. Everything else, backslashes included, is unchanged.
std::string EscapeControls(std::string_view text);

// How much of a text taken from input a message repeats.
inline constexpr std::size_t kEchoedCharacters = 120;

// A text taken from input (a script line, a file name, a project's name) as a message repeats it:
// EscapeControls of at most `characters` characters of it, and, when it was longer, "…" and the
// count of characters left out, as in "abc… (40 more characters)".
std::string EchoText(std::string_view text, std::size_t characters = kEchoedCharacters);

}  // namespace valkor
