/*
 * Makes input text fit for one line of a message: each character is decoded as UTF-8, then
 * appended unchanged or escaped. EchoText does this up to a limit and only counts what follows;
 * EscapeControls is the same walk without an effective limit.
 */
#include "support/EchoText.hpp"

#include <utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>

namespace valkor {

namespace {

// One character of the text: its bytes and, when they are well-formed UTF-8, its code point.
struct Character {
    std::size_t length = 1;
    bool valid = false;
    std::uint32_t code = 0;
};

Character CharacterAt(std::string_view text, std::size_t at) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
        return {1, true, byte};
    }
    auto it = text.begin() + static_cast<std::ptrdiff_t>(at);
    const auto start = it;
    try {
        const std::uint32_t code = utf8::next(it, text.end());
        return {static_cast<std::size_t>(it - start), true, code};
    } catch (const utf8::exception&) {
        // The defaults describe one invalid byte of length 1, so the walk still advances and tries
        // again at the next byte.
        return {};
    }
}

void AppendEscaped(std::string& out, const char* form, unsigned value) {
    char escaped[8];
    std::snprintf(escaped, sizeof escaped, form, value);
    out += escaped;
}

void Append(std::string_view text, std::size_t at, const Character& character, std::string& out) {
    if (!character.valid) {
        // Through unsigned char, since a negative char would print as eight hex digits.
        AppendEscaped(out, "\\x%02X", static_cast<unsigned char>(text[at]));
    } else if (character.code == '\n') {
        out += "\\n";
    } else if (character.code == '\r') {
        out += "\\r";
    } else if (character.code == '\t') {
        out += "\\t";
    } else if (character.code < 0x20 || character.code == 0x7F) {
        AppendEscaped(out, "\\x%02X", character.code);
    } else if (character.code >= 0x80 && character.code <= 0x9F) {
        AppendEscaped(out, "\\u%04X", character.code);
    } else {
        out.append(text.substr(at, character.length));
    }
}

}  // namespace

std::string EscapeControls(std::string_view text) {
    // A character takes at least one byte, so this limit leaves nothing out.
    return EchoText(text, text.size());
}

std::string EchoText(std::string_view text, std::size_t characters) {
    std::string out;
    out.reserve(std::min(text.size(), characters) + 8);
    std::size_t at = 0;
    for (std::size_t shown = 0; at < text.size() && shown < characters; ++shown) {
        const Character character = CharacterAt(text, at);
        Append(text, at, character, out);
        at += character.length;
    }
    // Counted by the same decoding, an invalid byte being one character: 160 ASCII letters with a
    // limit of 120 leave 40.
    std::size_t left = 0;
    for (; at < text.size(); ++left) {
        at += CharacterAt(text, at).length;
    }
    if (left > 0) {
        out +=
            "… (" + std::to_string(left) + (left == 1 ? " more character)" : " more characters)");
    }
    return out;
}

}  // namespace valkor
