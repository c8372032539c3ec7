/*
 * Parses a PDF held in memory by scanning its text, then answers queries from the parsed objects.
 * The constructor goes from the last startxref to the cross-reference table, notes where each
 * object in use starts, keeps the trailer text, and loads the objects with their streams decoded.
 * The const queries then work on those objects and the trailer, following references through
 * Resolve and At. Values stay text, cut out by ValueEnd and DictionaryValue. Text walks from the
 * catalog down the page tree to the page contents and turns codes into characters with the maps
 * that FontMap reads.
 */
#include "tests/common/PdfFile.hpp"

#include <cctype>
#include <cstdint>
#include <stdexcept>

#include "tests/common/Inflate.hpp"

namespace bpm::testing {

namespace {

// PDF counts NUL as white space and not the vertical tab, which is the opposite of std::isspace.
bool IsSpace(char c) {
    return c == ' ' || c == '\n' || c == '\r' || c == '\t' || c == '\f' || c == '\0';
}

// These end a plain token without a space before them, so "/Type/Page" splits into two names.
bool IsDelimiter(char c) {
    return IsSpace(c) || c == '/' || c == '[' || c == ']' || c == '<' || c == '>' || c == '(' ||
           c == ')' || c == '%';
}

// Gives text.size() when only white space is left; compare and substr still accept that position
// and see an empty string.
std::size_t SkipSpaces(const std::string& text, std::size_t at) {
    while (at < text.size() && IsSpace(text[at])) {
        ++at;
    }
    return at;
}

// As it never returns, ValueEnd can end its branches with a call to it and no return statement.
[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error("PDF: " + what);
}

// The end of the value that starts at `at`: past a dictionary, array, string or plain token.
std::size_t ValueEnd(const std::string& text, std::size_t at) {
    // At the end of the text the value is empty, and IsInteger turns an empty token down.
    if (at >= text.size()) {
        return at;
    }
    if (text[at] == '(') {
        // Balanced parentheses belong to the string: for "(a(b)c)" the depth goes 1, 2, 1, 0, and
        // the end lies past the last one.
        int depth = 0;
        for (std::size_t i = at; i < text.size(); ++i) {
            // The character after a backslash is stepped over, so an escaped parenthesis does not
            // change the depth.
            if (text[i] == '\\') {
                ++i;
            } else if (text[i] == '(') {
                ++depth;
            } else if (text[i] == ')' && --depth == 0) {
                return i + 1;
            }
        }
        Fail("unterminated string");
    }
    if (text.compare(at, 2, "<<") == 0 || text[at] == '[') {
        // One counter serves both kinds of brackets: "<</K [1 2]>>" goes 1, 2, 1, 0.
        int depth = 0;
        for (std::size_t i = at; i < text.size();) {
            // Brackets inside a string are plain text, so the string is passed in one step.
            if (text[i] == '(') {
                i = ValueEnd(text, i);
                continue;
            }
            // The double bracket has to be tested before the single "<" below, which starts a hex
            // string.
            if (text.compare(i, 2, "<<") == 0 || text[i] == '[') {
                ++depth;
                i += text[i] == '[' ? 1 : 2;
            } else if (text.compare(i, 2, ">>") == 0 || text[i] == ']') {
                i += text[i] == ']' ? 1 : 2;
                if (--depth == 0) {
                    return i;
                }
            } else if (text[i] == '<') {
                // When there is no ">", find gives npos, and adding 1 wraps it to 0, which the
                // next line tests.
                i = text.find('>', i) + 1;
                if (i == 0) {
                    Fail("unterminated hex string");
                }
            } else {
                ++i;
            }
        }
        Fail("unterminated dictionary or array");
    }
    if (text[at] == '<') {
        const std::size_t end = text.find('>', at);
        if (end == std::string::npos) {
            Fail("unterminated hex string");
        }
        return end + 1;
    }
    // The first character is taken whatever it is: it may be the "/" of a name, and a stray
    // delimiter still moves the caller forward.
    std::size_t end = at + 1;
    while (end < text.size() && !IsDelimiter(text[end])) {
        ++end;
    }
    return end;
}

// Digits only: a sign, a decimal point or an empty token fails.
bool IsInteger(const std::string& token) {
    return !token.empty() && token.find_first_not_of("0123456789") == std::string::npos;
}

// The object number of a reference "N G R"; nothing for another value.
std::optional<int> ReferenceNumber(const std::string& value) {
    // The shortest reference, "1 0 R", has five characters. The generation in the middle is not
    // looked at.
    const std::size_t first = value.find(' ');
    if (first == std::string::npos || value.size() < 5 ||
        value.compare(value.size() - 2, 2, " R")) {
        return std::nullopt;
    }
    const std::string number = value.substr(0, first);
    return IsInteger(number) ? std::optional<int>(std::stoi(number)) : std::nullopt;
}

// Splits the outermost level only, as ValueEnd passes over nested arrays and dictionaries whole.
// "[3 0 R 5 0 R]" gives "3 0 R" and "5 0 R"; text that is not an array gives an empty list.
std::vector<std::string> ArrayItems(const std::string& array) {
    std::vector<std::string> items;
    if (array.empty() || array.front() != '[') {
        return items;
    }
    const std::string inner = array.substr(1, array.size() - 2);
    for (std::size_t at = SkipSpaces(inner, 0); at < inner.size(); at = SkipSpaces(inner, at)) {
        std::size_t end = ValueEnd(inner, at);
        std::string item = inner.substr(at, end - at);
        // "N G R" is three tokens and one value.
        const std::size_t gen = SkipSpaces(inner, end);
        const std::size_t genEnd = ValueEnd(inner, gen);
        const std::size_t r = SkipSpaces(inner, genEnd);
        // The "R" must stand alone, followed by a delimiter or the end, so that a longer word
        // starting with R is not taken for a reference.
        if (IsInteger(item) && IsInteger(inner.substr(gen, genEnd - gen)) &&
            inner.compare(r, 1, "R") == 0 && (r + 1 >= inner.size() || IsDelimiter(inner[r + 1]))) {
            item = inner.substr(at, r + 1 - at);
            end = r + 1;
        }
        items.push_back(item);
        at = end;
    }
    return items;
}

// Takes four hex digits per UTF-16 unit; a remainder of fewer than four digits is dropped.
std::u32string FromUtf16Hex(const std::string& hex) {
    std::vector<std::uint16_t> units;
    for (std::size_t i = 0; i + 4 <= hex.size(); i += 4) {
        units.push_back(static_cast<std::uint16_t>(std::stoul(hex.substr(i, 4), nullptr, 16)));
    }
    std::u32string text;
    for (std::size_t i = 0; i < units.size(); ++i) {
        if (units[i] >= 0xD800 && units[i] < 0xDC00 && i + 1 < units.size()) {
            // A surrogate pair makes one character: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200
            // = 0x1F600. The extra step of i passes the second unit.
            text.push_back(0x10000 + ((units[i] - 0xD800U) << 10U) + (units[i + 1] - 0xDC00U));
            ++i;
        } else {
            text.push_back(units[i]);
        }
    }
    return text;
}

// The first byte carries the length mark and the top bits, each following byte six more bits:
// U+00E9 becomes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// What a reader copies for a character: the Latin ligatures spelt out, a tab as a space.
void AppendAsRead(std::string& out, char32_t c) {
    // Indexed by the distance from U+FB00, so U+FB01 gives "fi". The last two code points are both
    // read as "st".
    static const char* const kLigatures[] = {"ff", "fi", "fl", "ffi", "ffl", "st", "st"};
    if (c >= 0xFB00 && c <= 0xFB06) {
        out += kLigatures[c - 0xFB00];
    } else {
        AppendUtf8(out, c == '\t' ? U' ' : c);
    }
}

// A content or CMap stream as tokens: hex strings keep their brackets, literal strings their
// parentheses, arrays come as "[" and "]".
std::vector<std::string> Tokens(const std::string& stream) {
    std::vector<std::string> tokens;
    for (std::size_t at = SkipSpaces(stream, 0); at < stream.size(); at = SkipSpaces(stream, at)) {
        // A comment runs to the end of its line; without a line break it takes the rest of the
        // stream.
        if (stream[at] == '%') {
            at = stream.find('\n', at);
            if (at == std::string::npos) {
                break;
            }
            continue;
        }
        // ValueEnd would return the whole array as one value. Single brackets let PageText and
        // FontMap walk through the items.
        if (stream[at] == '[' || stream[at] == ']') {
            tokens.emplace_back(1, stream[at]);
            ++at;
            continue;
        }
        // Handled before ValueEnd too, which would swallow a whole dictionary at "<<" and cut ">>"
        // in two.
        if (stream.compare(at, 2, "<<") == 0 || stream.compare(at, 2, ">>") == 0) {
            tokens.push_back(stream.substr(at, 2));
            at += 2;
            continue;
        }
        const std::size_t end = ValueEnd(stream, at);
        tokens.push_back(stream.substr(at, end - at));
        at = end;
    }
    return tokens;
}

// Drops the first and last characters, the brackets, and any white space between the digits: "<00
// 41>" gives "0041".
std::string HexDigits(const std::string& token) {
    std::string digits;
    for (const char c : token.substr(1, token.size() - 2)) {
        if (std::isxdigit(static_cast<unsigned char>(c))) {
            digits.push_back(c);
        }
    }
    return digits;
}

// The bytes of a string token, hex or literal.
std::string StringBytes(const std::string& token) {
    std::string bytes;
    if (token.front() == '<') {
        std::string digits = HexDigits(token);
        // A missing last digit counts as zero, so "<414>" is read as the bytes 41 40.
        if (digits.size() % 2 != 0) {
            digits.push_back('0');
        }
        for (std::size_t i = 0; i < digits.size(); i += 2) {
            bytes.push_back(static_cast<char>(std::stoi(digits.substr(i, 2), nullptr, 16)));
        }
        return bytes;
    }
    for (std::size_t i = 1; i + 1 < token.size(); ++i) {
        char c = token[i];
        // The bound makes sure that the escaped character lies before the closing parenthesis.
        if (c == '\\' && i + 2 < token.size()) {
            c = token[++i];
            if (c >= '0' && c <= '7') {
                // An octal code has one to three digits: "\101" goes 1, 8, 65, the letter A. The
                // closing parenthesis stops the loop at the latest.
                int value = 0;
                for (int digit = 0; digit < 3 && token[i] >= '0' && token[i] <= '7'; ++digit) {
                    value = value * 8 + (token[i++] - '0');
                }
                // The digit loop has moved past the last digit, and the outer loop will step
                // again; without this a character would be lost.
                --i;
                c = static_cast<char>(value);
            } else if (c == 'n') {
                c = '\n';
            } else if (c == 'r') {
                c = '\r';
            } else if (c == 't') {
                c = '\t';
            }
        }
        bytes.push_back(c);
    }
    return bytes;
}

bool IsString(const std::string& token) {
    return !token.empty() && (token.front() == '(' || (token.front() == '<' && token != "<<"));
}

}  // namespace

std::optional<std::string> DictionaryValue(const std::string& dictionary, const std::string& key) {
    for (std::size_t at = dictionary.find(key); at != std::string::npos;
         at = dictionary.find(key, at + 1)) {
        const std::size_t after = at + key.size();
        // The key must end here: a search for "/Length" has to pass over "/Length1".
        if (after < dictionary.size() && !IsDelimiter(dictionary[after])) {
            continue;
        }
        const std::size_t start = SkipSpaces(dictionary, after);
        const std::size_t end = ValueEnd(dictionary, start);
        std::string value = dictionary.substr(start, end - start);
        // Looks two tokens ahead, as ArrayItems does: in "/Length 12 0 R" the value is first "12",
        // then grows to "12 0 R". In "/Width 100 /Height 50" the next token is a name, so "100"
        // stays.
        const std::size_t gen = SkipSpaces(dictionary, end);
        const std::size_t genEnd = ValueEnd(dictionary, gen);
        const std::size_t r = SkipSpaces(dictionary, genEnd);
        if (IsInteger(value) && IsInteger(dictionary.substr(gen, genEnd - gen)) &&
            dictionary.compare(r, 1, "R") == 0) {
            value = dictionary.substr(start, r + 1 - start);
        }
        return value;
    }
    return std::nullopt;
}

std::string WithoutSpaces(const std::string& text) {
    std::string compact;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (IsSpace(text[i])) {
            continue;
        }
        // These two bytes are U+00A0 in UTF-8; the step here and the one in the loop pass both.
        if (text.compare(i, 2, "\xC2\xA0") == 0) {
            ++i;
            continue;
        }
        compact.push_back(text[i]);
    }
    return compact;
}

PdfFile::PdfFile(std::string pdfBytes) : bytes(std::move(pdfBytes)) {
    // With position 0, rfind can match only at the start, which makes this a prefix test.
    if (bytes.rfind("%PDF-", 0) != 0) {
        Fail("no %PDF- header");
    }
    // Searched from the end, where the keyword belongs, so the same word in earlier data does not
    // matter.
    const std::size_t startxref = bytes.rfind("startxref");
    if (startxref == std::string::npos) {
        Fail("no startxref");
    }
    const std::size_t offsetAt = SkipSpaces(bytes, startxref + 9);
    const std::string offsetText = bytes.substr(offsetAt, ValueEnd(bytes, offsetAt) - offsetAt);
    if (!IsInteger(offsetText) || bytes.compare(std::stoul(offsetText), 4, "xref") != 0) {
        Fail("startxref does not lead to the cross-reference table");
    }
    // The 4 passes the word "xref"; from here on, next hands out one token per call and moves the
    // position.
    std::size_t at = std::stoul(offsetText) + 4;
    const auto next = [this, &at] {
        at = SkipSpaces(bytes, at);
        const std::size_t end = ValueEnd(bytes, at);
        std::string token = bytes.substr(at, end - at);
        at = end;
        return token;
    };
    // Each section starts with its first object number and a count: "0 3" is followed by entries
    // for the objects 0, 1 and 2. If the text ends before the trailer, next gives an empty token,
    // which fails the integer check and ends the loop.
    for (std::string token = next(); token != "trailer"; token = next()) {
        const std::string count = next();
        if (!IsInteger(token) || !IsInteger(count)) {
            Fail("a broken cross-reference table");
        }
        // An entry is offset, generation and a letter. The generation is read only to get past it,
        // and entries not marked "n" are free, so they get no offset.
        for (int i = 0; i < std::stoi(count); ++i) {
            const std::string offset = next();
            next();
            if (next() == "n") {
                offsets[std::stoi(token) + i] = std::stoul(offset);
            }
        }
    }
    // The position is just past the word "trailer", so this text holds the dictionary in which
    // /Root and /Info are looked up.
    trailer = bytes.substr(at, startxref - at);
    // Load adds to objects and leaves offsets alone, so this loop stays valid even when one call
    // loads a second object.
    for (const auto& [number, offset] : offsets) {
        Load(number);
    }
}

const PdfFile::Object& PdfFile::Load(int number) {
    // The object may be here already, read ahead of its turn as the length of an earlier stream.
    if (const auto loaded = objects.find(number); loaded != objects.end()) {
        return loaded->second;
    }
    const auto offset = offsets.find(number);
    if (offset == offsets.end()) {
        Fail("no object " + std::to_string(number));
    }
    // Generation 0 is part of the expected text, so an object of another generation is reported as
    // a wrong offset.
    const std::string start = std::to_string(number) + " 0 obj";
    if (bytes.compare(offset->second, start.size(), start) != 0) {
        Fail("the offset of object " + std::to_string(number) + " does not lead to it");
    }
    std::size_t at = SkipSpaces(bytes, offset->second + start.size());
    std::size_t headEnd = ValueEnd(bytes, at);
    Object object;
    object.head = bytes.substr(at, headEnd - at);
    at = SkipSpaces(bytes, headEnd);
    if (bytes.compare(at, 6, "stream") == 0) {
        at += 6;
        // Only the one line end after the keyword is passed. SkipSpaces would be wrong here, as
        // the data itself may begin with bytes that look like white space.
        at += bytes.compare(at, 2, "\r\n") == 0 ? 2 : 1;
        const std::optional<std::string> length = DictionaryValue(object.head, "/Length");
        std::string lengthText = length.value_or("");
        // A writer may put the length in an object of its own, whose whole head is then the
        // number. The nested Load can add to objects safely for references handed out before, as
        // std::map does not move its elements.
        if (const std::optional<int> reference = ReferenceNumber(lengthText)) {
            lengthText = Load(*reference).head;
        }
        if (!IsInteger(lengthText)) {
            Fail("object " + std::to_string(number) + " has a stream without a length");
        }
        const std::size_t size = std::stoul(lengthText);
        const std::size_t end = SkipSpaces(bytes, at + size);
        // The size is tested first because SkipSpaces returns a position past the end unchanged,
        // and compare would throw std::out_of_range for it.
        if (at + size > bytes.size() || bytes.compare(end, 9, "endstream") != 0) {
            Fail("the stream of object " + std::to_string(number) +
                 " does not end where its length says");
        }
        std::string data = bytes.substr(at, size);
        // Only the bare name leads to decoding. With no filter, or with another one, the stream
        // keeps its stored bytes.
        if (DictionaryValue(object.head, "/Filter") == "/FlateDecode") {
            std::optional<std::string> inflated = Inflate(data);
            if (!inflated) {
                Fail("the stream of object " + std::to_string(number) + " does not inflate");
            }
            data = std::move(*inflated);
        }
        object.stream = std::move(data);
    } else if (bytes.compare(at, 6, "endobj") != 0) {
        Fail("object " + std::to_string(number) + " does not end with endobj");
    }
    return objects.emplace(number, std::move(object)).first->second;
}

// Looks up without loading, since the constructor has read all listed objects; a number not found
// is a reference that leads nowhere.
const PdfFile::Object& PdfFile::At(int number) const {
    const auto found = objects.find(number);
    if (found == objects.end()) {
        Fail("no object " + std::to_string(number));
    }
    return found->second;
}

// Callers pass an empty string for a missing key, and it ends in the same error as a value that is
// no reference.
const PdfFile::Object& PdfFile::Resolve(const std::string& reference) const {
    const std::optional<int> number = ReferenceNumber(reference);
    if (!number) {
        Fail("not a reference: " + reference);
    }
    return At(*number);
}

// A dictionary may be written in place or as a reference; both give its text.
std::string PdfFile::DictionaryOf(const std::string& value) const {
    return value.rfind("<<", 0) == 0 ? value : Resolve(value).head;
}

int PdfFile::PageCount() const {
    int count = 0;
    for (const auto& [number, object] : objects) {
        // Heads that are plain numbers or arrays have no keys and are left out. The whole value is
        // compared, so "/Pages" nodes do not count. The page tree plays no part, which makes the
        // result independent of DeclaredPageCount.
        if (object.head.rfind("<<", 0) == 0 && DictionaryValue(object.head, "/Type") == "/Page") {
            ++count;
        }
    }
    return count;
}

int PdfFile::DeclaredPageCount() const {
    const std::string catalog = Resolve(DictionaryValue(trailer, "/Root").value_or("")).head;
    const std::string pages = Resolve(DictionaryValue(catalog, "/Pages").value_or("")).head;
    const std::string count = DictionaryValue(pages, "/Count").value_or("");
    if (!IsInteger(count)) {
        Fail("the page tree has no /Count");
    }
    return std::stoi(count);
}

// Goes depth first in the order of /Kids, which is the reading order. A node without /Kids adds
// nothing.
void PdfFile::CollectPages(int number, std::vector<int>& pages) const {
    const std::string& head = At(number).head;
    if (DictionaryValue(head, "/Type") == "/Page") {
        pages.push_back(number);
        return;
    }
    for (const std::string& kid : ArrayItems(DictionaryValue(head, "/Kids").value_or(""))) {
        // Object numbers are never negative, so -1 for a kid that is no reference makes At throw.
        CollectPages(ReferenceNumber(kid).value_or(-1), pages);
    }
}

std::map<int, std::u32string> PdfFile::FontMap(const std::string& font) const {
    std::map<int, std::u32string> map;
    const std::optional<std::string> toUnicode = DictionaryValue(Resolve(font).head, "/ToUnicode");
    // Without a map the font stays known but empty, and PageText shows its codes as U+FFFD.
    if (!toUnicode) {
        return map;
    }
    const std::vector<std::string> tokens = Tokens(Resolve(*toUnicode).stream.value_or(""));
    // The block being read; tokens outside the two kinds of blocks, such as the count before
    // "beginbfchar", are ignored.
    std::string section;
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        const std::string& token = tokens[i];
        if (token == "beginbfchar" || token == "beginbfrange") {
            section = token;
        } else if (token == "endbfchar" || token == "endbfrange") {
            section.clear();
        } else if (section == "beginbfchar" && i + 1 < tokens.size()) {
            // Pairs of code and text: "<0003> <0020>" maps 3 to a space. The reference token was
            // bound before i moves, so it still names the code.
            map[std::stoi(HexDigits(token), nullptr, 16)] = FromUtf16Hex(HexDigits(tokens[++i]));
        } else if (section == "beginbfrange" && i + 2 < tokens.size()) {
            const int low = std::stoi(HexDigits(token), nullptr, 16);
            const int high = std::stoi(HexDigits(tokens[++i]), nullptr, 16);
            if (tokens[++i] == "[") {
                // The array form gives each code its own text, in order. Items beyond the last
                // code are passed over by the loop below, which leaves i at the closing bracket.
                for (int code = low; code <= high && tokens[++i] != "]"; ++code) {
                    map[code] = FromUtf16Hex(HexDigits(tokens[i]));
                }
                while (tokens[i] != "]") {
                    ++i;
                }
            } else {
                // The other form gives the text of the first code, and its last character goes up
                // by one per code: "<0010> <0012> <0041>" maps 16, 17 and 18 to A, B and C.
                std::u32string target = FromUtf16Hex(HexDigits(tokens[i]));
                for (int code = low; code <= high; ++code) {
                    map[code] = target;
                    ++target.back();
                }
            }
        }
    }
    return map;
}

std::string PdfFile::PageText(const Object& page) const {
    // Keyed by the font's resource name with its slash, just as the operand of Tf is written.
    std::map<std::string, std::map<int, std::u32string>> fonts;
    const std::string resources =
        DictionaryOf(DictionaryValue(page.head, "/Resources").value_or(""));
    if (const std::optional<std::string> fontList = DictionaryValue(resources, "/Font")) {
        const std::string list = DictionaryOf(*fontList);
        for (std::size_t at = list.find('/'); at != std::string::npos;
             at = list.find('/', at + 1)) {
            const std::string name = list.substr(at, ValueEnd(list, at) - at);
            // Only names followed by a reference are taken as fonts.
            if (const std::optional<std::string> font = DictionaryValue(list, name);
                font && ReferenceNumber(*font)) {
                fonts[name] = FontMap(*font);
            }
        }
    }
    std::string content;
    const std::string contents = DictionaryValue(page.head, "/Contents").value_or("");
    // /Contents is one reference or an array of them; the parts form one stream of operators.
    const std::vector<std::string> parts =
        contents.rfind('[', 0) == 0 ? ArrayItems(contents) : std::vector<std::string>{contents};
    for (const std::string& part : parts) {
        // The line break keeps the last token of one part from joining the first of the next.
        content += Resolve(part).stream.value_or("") + "\n";
    }

    std::string text;
    const std::map<int, std::u32string>* font = nullptr;
    std::vector<std::string> operands;
    const auto show = [&text, &font](const std::string& token) {
        const std::string shown = StringBytes(token);
        // Two bytes form a code, high byte first: 00 41 gives 65. The casts keep bytes above 7F
        // from turning negative. A single byte left over is ignored.
        for (std::size_t i = 0; i + 1 < shown.size(); i += 2) {
            const int code = (static_cast<std::uint8_t>(shown[i]) << 8) |
                             static_cast<std::uint8_t>(shown[i + 1]);
            std::u32string characters(1, U'\uFFFD');
            if (font != nullptr) {
                if (const auto found = font->find(code); found != font->end()) {
                    characters = found->second;
                }
            }
            for (const char32_t c : characters) {
                AppendAsRead(text, c);
            }
        }
    };
    for (const std::string& token : Tokens(content)) {
        // Operands come before their operator, so they are gathered until a word or one of the two
        // quote operators appears. Names, numbers and strings start with other characters.
        const bool isOperator = std::isalpha(static_cast<unsigned char>(token.front())) ||
                                token == "'" || token == "\"";
        if (!isOperator) {
            operands.push_back(token);
            continue;
        }
        // In "/F1 12 Tf" the name is the operand before the last. For an unknown name the pointer
        // becomes null, and the text after it shows as U+FFFD.
        if (token == "Tf" && operands.size() >= 2) {
            const auto found = fonts.find(operands[operands.size() - 2]);
            font = found == fonts.end() ? nullptr : &found->second;
        } else if ((token == "Tj" || token == "'" || token == "\"") && !operands.empty() &&
                   IsString(operands.back())) {
            show(operands.back());
        } else if (token == "TJ") {
            // The operands include the array's brackets and the spacing numbers between its
            // strings; only the strings are text.
            for (const std::string& operand : operands) {
                if (IsString(operand)) {
                    show(operand);
                }
            }
        } else if (token == "ET") {
            text += "\n";
        }
        // Operands belong to one operator, so they are dropped even when it is one that is not
        // handled here.
        operands.clear();
    }
    return text;
}

std::string PdfFile::Text() const {
    const std::string catalog = Resolve(DictionaryValue(trailer, "/Root").value_or("")).head;
    std::vector<int> pages;
    // Without a usable /Pages the number is -1, and CollectPages throws through At.
    CollectPages(ReferenceNumber(DictionaryValue(catalog, "/Pages").value_or("")).value_or(-1),
                 pages);
    std::string text;
    for (const int page : pages) {
        text += PageText(At(page));
    }
    return text;
}

std::vector<std::pair<int, int>> PdfFile::ImageSizes() const {
    std::vector<std::pair<int, int>> sizes;
    // The sizes come in the order of object numbers, not in the order of the pages.
    for (const auto& [number, object] : objects) {
        if (object.stream && DictionaryValue(object.head, "/Subtype") == "/Image") {
            sizes.emplace_back(std::stoi(DictionaryValue(object.head, "/Width").value_or("0")),
                               std::stoi(DictionaryValue(object.head, "/Height").value_or("0")));
        }
    }
    return sizes;
}

std::optional<std::string> PdfFile::Info(const std::string& key) const {
    const std::optional<std::string> info = DictionaryValue(trailer, "/Info");
    // A missing /Info is allowed and gives nothing, but one that is not a reference makes Resolve
    // throw.
    if (!info) {
        return std::nullopt;
    }
    return DictionaryValue(Resolve(*info).head, key);
}

}  // namespace bpm::testing
