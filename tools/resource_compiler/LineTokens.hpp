#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenk::rc {

// One token of a source line: a word (keyword, or a name the preprocessor left alone), a
// number (decimal, or hexadecimal after 0x; a leading minus allowed) or a quoted text.
struct Token {
    enum class Kind { Word, Number, Text };
    Kind kind = Kind::Word;
    std::string text;         // the word, the number as written, or the text's content
    std::int64_t number = 0;  // for numbers
};

// The tokens of one line, or the reason it cannot be split into tokens. Texts are quoted with
// '"' and know the escapes \" \\ \n \t; "//" outside a text begins a comment.
struct LineTokens {
    std::vector<Token> tokens;
    std::optional<std::string> error;
};

LineTokens Tokenize(std::string_view line);

// How a token reads in an error message: 'word', 42, "text".
std::string Quote(const Token& token);

}  // namespace brenk::rc
