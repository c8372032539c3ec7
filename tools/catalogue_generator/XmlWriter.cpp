/*
 * Builds indented XML in a string buffer and passes it on to an optional stream. Closing a start
 * tag raises the depth, an end tag lowers it, and the depth becomes the tabs of the next line;
 * leaf elements fill one line and leave it alone. Text values are escaped, while element and
 * attribute names go out as given. The buffer size is checked whenever an element is complete, and
 * Finish must come last to deliver the remainder.
 */
#include "tools/catalogue_generator/XmlWriter.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <stdexcept>

namespace brenk::generator {
namespace {

constexpr std::size_t kFlushSize = std::size_t{1} << 20U;
constexpr int kDecimals = 6;

}  // namespace

void AppendNumber(std::string& out, double value) {
    // Besides the point and six decimals, 64 characters leave room for a sign and 56 integer
    // digits; a longer number ends in the exception below.
    std::array<char, 64> text{};
    // Six decimals in fixed notation, trailing zeros dropped, as exports write them: sums such as
    // 0.015 + 0.3 would otherwise show their binary rounding.
    auto [end, error] = std::to_chars(text.data(), text.data() + text.size(), value,
                                      std::chars_format::fixed, kDecimals);
    if (error != std::errc{}) {
        throw std::logic_error("number does not fit its text buffer");
    }
    // Fixed notation with six decimals puts a point into every finite number, so the loop stops
    // there at the latest: 30.000000 shrinks to "30." and then to "30", never to "3".
    while (end[-1] == '0') {
        --end;
    }
    if (end[-1] == '.') {
        --end;
    }
    const std::string_view written(text.data(), static_cast<std::size_t>(end - text.data()));
    // A tiny negative such as -0.0000001 rounds to -0.000000 and is trimmed to "-0"; dropping the
    // sign gives zero a single spelling.
    out += written == "-0" ? std::string_view("0") : written;
}

std::string FormatNumber(double value) {
    std::string text;
    AppendNumber(text, value);
    return text;
}

XmlWriter::XmlWriter(std::ostream* sink) : sink(sink) {
    // The size is tested only after an element ends, so the buffer can pass the limit; the extra
    // 4096 bytes leave room for that.
    buffer.reserve(kFlushSize + 4096);
}

void XmlWriter::Declaration() {
    buffer += "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
}

void XmlWriter::Open(std::string_view name) {
    Indent();
    buffer += '<';
    buffer += name;
}

void XmlWriter::Attribute(std::string_view name, std::string_view value, std::string_view suffix) {
    buffer += ' ';
    buffer += name;
    buffer += "=\"";
    AppendEscaped(value, true);
    AppendEscaped(suffix, true);
    buffer += '"';
}

void XmlWriter::AttributeBool(std::string_view name, bool value) {
    Attribute(name, value ? std::string_view("true") : std::string_view("false"));
}

void XmlWriter::Close() {
    buffer += ">\n";
    ++depth;
}

void XmlWriter::CloseEmpty() {
    buffer += "/>\n";
    FlushIfLarge();
}

void XmlWriter::Start(std::string_view name) {
    Open(name);
    Close();
}

void XmlWriter::End(std::string_view name) {
    // Lowered before indenting, so the end tag lines up with its start tag. The depth is unsigned
    // and must be above zero here, so each End needs its own Close or Start before it.
    --depth;
    Indent();
    buffer += "</";
    buffer += name;
    buffer += ">\n";
    FlushIfLarge();
}

void XmlWriter::Leaf(std::string_view name, std::string_view text, std::string_view suffix) {
    OpenLeaf(name);
    AppendEscaped(text, false);
    AppendEscaped(suffix, false);
    CloseLeaf(name);
}

void XmlWriter::LeafInteger(std::string_view name, long long value) {
    OpenLeaf(name);
    // A 64-bit integer takes at most 20 characters with its sign, so the conversion cannot run out
    // of room.
    std::array<char, 24> text{};
    auto result = std::to_chars(text.data(), text.data() + text.size(), value);
    buffer.append(text.data(), result.ptr);
    CloseLeaf(name);
}

void XmlWriter::LeafNumber(std::string_view name, double value) {
    OpenLeaf(name);
    AppendNumber(buffer, value);
    CloseLeaf(name);
}

void XmlWriter::LeafBool(std::string_view name, bool value) {
    Leaf(name, value ? std::string_view("true") : std::string_view("false"));
}

void XmlWriter::LeafList(std::string_view name, const std::vector<std::string>& values,
                         char separator, std::string_view suffix) {
    OpenLeaf(name);
    // Values a and b with separator ';' and suffix _2 give "a_2;b_2"; an empty list gives an
    // element without text. The separator is not escaped, so it must not be a markup character.
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) {
            buffer += separator;
        }
        AppendEscaped(values[i], false);
        AppendEscaped(suffix, false);
    }
    CloseLeaf(name);
}

std::string XmlWriter::Finish() {
    if (sink == nullptr) {
        // The buffer is a member, so returning it without the move would copy the whole document.
        return std::move(buffer);
    }
    Flush();
    // Flush hands the text to the stream, which may still hold it in its own buffer; a write error
    // can first show when that is emptied, hence the second check.
    sink->flush();
    if (!*sink) {
        throw std::runtime_error("writing the XML output failed");
    }
    return {};
}

void XmlWriter::Indent() {
    buffer.append(depth, '\t');
}

void XmlWriter::OpenLeaf(std::string_view name) {
    Indent();
    buffer += '<';
    buffer += name;
    buffer += '>';
}

void XmlWriter::CloseLeaf(std::string_view name) {
    buffer += "</";
    buffer += name;
    buffer += ">\n";
    FlushIfLarge();
}

void XmlWriter::AppendEscaped(std::string_view text, bool inAttribute) {
    const std::string_view special = inAttribute ? "&<>\"" : "&<>";
    while (!text.empty()) {
        // When no special character is left, find_first_of returns npos, which min turns into the
        // text's length, and the rest is copied in one piece.
        const std::size_t plain = std::min(text.find_first_of(special), text.size());
        buffer.append(text.substr(0, plain));
        if (plain == text.size()) {
            return;
        }
        switch (text[plain]) {
            case '&':
                buffer += "&amp;";
                break;
            case '<':
                buffer += "&lt;";
                break;
            case '>':
                buffer += "&gt;";
                break;
            // Only the double quote gets here, and only in attributes, because the set for element
            // text leaves it out.
            default:
                buffer += "&quot;";
        }
        text.remove_prefix(plain + 1);
    }
}

void XmlWriter::FlushIfLarge() {
    if (sink != nullptr && buffer.size() >= kFlushSize) {
        Flush();
    }
}

void XmlWriter::Flush() {
    // Needs a sink: both callers test the pointer first.
    sink->write(buffer.data(), static_cast<std::streamsize>(buffer.size()));
    if (!*sink) {
        throw std::runtime_error("writing the XML output failed");
    }
    buffer.clear();
}

}  // namespace brenk::generator
