#pragma once

#include <cstddef>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

namespace brenk::generator {

// Appends a number in fixed notation with at most six decimals and no trailing zeros ("0.065",
// "30"), independent of the locale.
void AppendNumber(std::string& out, double value);
std::string FormatNumber(double value);

// Streams an indented XML document, one element per line, tab indentation. Text and attribute
// values are escaped. An optional suffix is appended to a value (copies of the sample number
// their ids and names this way without building new strings).
//
// The writer keeps its output in a buffer; with a sink it hands the buffer over whenever it grows
// past a megabyte and in Finish. The sink must outlive the writer. Write failures of the sink
// throw std::runtime_error. Misnested calls are a programming fault and are not checked.
class XmlWriter {
public:
    explicit XmlWriter(std::ostream* sink = nullptr);

    void Declaration();

    // Start tag in two steps: Open, then any number of attributes, then Close (children follow,
    // ended by End) or CloseEmpty (a self-closing element).
    void Open(std::string_view name);
    void Attribute(std::string_view name, std::string_view value, std::string_view suffix = {});
    void AttributeBool(std::string_view name, bool value);
    void Close();
    void CloseEmpty();
    void End(std::string_view name);
    // Open and Close in one, for a start tag without attributes.
    void Start(std::string_view name);

    // A whole element with text content on one line.
    void Leaf(std::string_view name, std::string_view text, std::string_view suffix = {});
    void LeafInteger(std::string_view name, long long value);
    void LeafNumber(std::string_view name, double value);
    void LeafBool(std::string_view name, bool value);
    // Text made of several values joined by the separator, each followed by the suffix.
    void LeafList(std::string_view name, const std::vector<std::string>& values, char separator,
                  std::string_view suffix);

    // Hands everything left to the sink and returns the text when there is no sink.
    std::string Finish();

private:
    void Indent();
    void OpenLeaf(std::string_view name);
    void CloseLeaf(std::string_view name);
    void AppendEscaped(std::string_view text, bool inAttribute);
    void FlushIfLarge();
    void Flush();

    std::ostream* sink;
    std::string buffer;
    std::size_t depth = 0;
};

}  // namespace brenk::generator
