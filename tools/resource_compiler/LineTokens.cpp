/*
 * Splits one source line into words, numbers and quoted texts in a single pass from left to right,
 * choosing the kind of token by its first characters. The readers for texts and numbers share the
 * line and a position, which they move past what they read; they give nothing and fill in a
 * message when the line breaks their rules. The first fault ends the split and becomes the
 * result's error, with the tokens before it still in the list.
 */
#include "tools/resource_compiler/LineTokens.hpp"

#include <cctype>
#include <charconv>

namespace brenk::rc {

namespace {

bool IsWordStart(char c) {
    // std::isalpha needs a value that fits an unsigned char; a byte of a UTF-8 sequence may be
    // negative as a plain char, hence the cast.
    return std::isalpha(static_cast<unsigned char>(c)) != 0 || c == '_';
}

bool IsWordPart(char c) {
    return IsWordStart(c) || std::isdigit(static_cast<unsigned char>(c)) != 0;
}

bool IsDigit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

// Reads the text that starts after the opening quote at `position`; leaves `position` after the
// closing quote.
std::optional<std::string> ReadText(std::string_view line, std::size_t& position,
                                    std::string& error) {
    std::string text;
    while (position < line.size()) {
        const char c = line[position++];
        if (c == '"') {
            return text;
        }
        if (c != '\\') {
            // Bytes outside ASCII are taken as they are; whether they form valid UTF-8 is checked
            // later, by the resource checker.
            text += c;
            continue;
        }
        // A backslash at the very end has nothing to escape, so the text counts as unclosed.
        if (position == line.size()) {
            break;
        }
        const char escaped = line[position++];
        switch (escaped) {
            case '"':
            case '\\':
                text += escaped;
                break;
            case 'n':
                text += '\n';
                break;
            case 't':
                text += '\t';
                break;
            default:
                error = std::string("unknown escape \\") + escaped + " in a text";
                return std::nullopt;
        }
    }
    error = "a text without its closing quote";
    return std::nullopt;
}

// Needs `position` at a digit, or at a minus with a digit behind it, as Tokenize has checked. The
// whole run of word characters is taken before it is converted, so 12ab is refused in one piece
// instead of being split into 12 and ab.
std::optional<Token> ReadNumber(std::string_view line, std::size_t& position, std::string& error) {
    const std::size_t start = position;
    bool negative = false;
    if (line[position] == '-') {
        negative = true;
        ++position;
    }
    int base = 10;
    if (line.substr(position, 2) == "0x" || line.substr(position, 2) == "0X") {
        base = 16;
        position += 2;
    }
    const std::size_t digits = position;
    while (position < line.size() && IsWordPart(line[position])) {
        ++position;
    }
    const std::string_view written = line.substr(start, position - start);
    std::uint64_t magnitude = 0;
    const char* first = line.data() + digits;
    const char* last = line.data() + position;
    // from_chars knows no 0x prefix, so the range begins behind it: for -0x1F it covers 1F and
    // gives 31. A bare 0x leaves the range empty, and in 12ab the conversion stops before `last`;
    // both are faults, as is a value beyond 64 bits.
    const auto [end, problem] = std::from_chars(first, last, magnitude, base);
    if (first == last || problem != std::errc() || end != last) {
        error = "'" + std::string(written) + "' is not a number";
        return std::nullopt;
    }
    // Every value of a resource is 32 bits wide; the statement checks its own range.
    if (magnitude > 0xFFFFFFFFULL) {
        error = "the number " + std::string(written) + " does not fit 32 bits";
        return std::nullopt;
    }
    Token token{Token::Kind::Number, std::string(written), static_cast<std::int64_t>(magnitude)};
    // The limit was applied to the magnitude, so a token can hold -4294967295 to 4294967295;
    // Cursor::Number narrows that for each use.
    if (negative) {
        token.number = -token.number;
    }
    return token;
}

}  // namespace

LineTokens Tokenize(std::string_view line) {
    LineTokens result;
    std::size_t position = 0;
    std::string error;
    while (position < line.size()) {
        const char c = line[position];
        if (c == ' ' || c == '\t' || c == '\r') {
            ++position;
        } else if (line.substr(position, 2) == "//") {
            break;  // the preprocessor removes comments; sources read without it may keep them
        } else if (c == '"') {
            ++position;
            std::optional<std::string> text = ReadText(line, position, error);
            if (!text) {
                result.error = error;
                return result;
            }
            result.tokens.push_back({Token::Kind::Text, std::move(*text), 0});
        } else if (IsDigit(c) ||
                   (c == '-' && position + 1 < line.size() && IsDigit(line[position + 1]))) {
            // A minus without a digit right behind it does not get here and ends as an unexpected
            // character.
            std::optional<Token> number = ReadNumber(line, position, error);
            if (!number) {
                result.error = error;
                return result;
            }
            result.tokens.push_back(std::move(*number));
        } else if (IsWordStart(c)) {
            const std::size_t start = position;
            while (position < line.size() && IsWordPart(line[position])) {
                ++position;
            }
            result.tokens.push_back(
                {Token::Kind::Word, std::string(line.substr(start, position - start)), 0});
        } else if (static_cast<unsigned char>(c) >= 0x80) {
            result.error = "a letter outside the ASCII range outside a quoted text";
            return result;
        } else {
            result.error = std::string("unexpected character '") + c + "'";
            return result;
        }
    }
    return result;
}

std::string Quote(const Token& token) {
    switch (token.kind) {
        case Token::Kind::Word:
            return "'" + token.text + "'";
        case Token::Kind::Number:
            // As written in the source, so 0x10 is not shown as 16.
            return token.text;
        case Token::Kind::Text:
            return "\"" + token.text + "\"";
    }
    return token.text;
}

}  // namespace brenk::rc
