#include "tools/brenk_pm/validate/ElementValues.hpp"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <limits>
#include <utility>

#include "support/XmlQuery.hpp"

namespace brenk::validate {

namespace {

const char* TypeWords(NumberType type) {
    switch (type) {
        case NumberType::Short:
            return "a 16-bit whole number";
        case NumberType::Int:
        case NumberType::Long:
            return "a 32-bit whole number";
        case NumberType::Double:
            return "a number";
    }
    return "a number";
}

// What the host's 16-bit field keeps of a wider whole number.
std::int16_t CutTo16Bits(double value) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(static_cast<std::int64_t>(value)));
}

}  // namespace

std::string FieldName::Text() const {
    return second.empty() ? std::string(first) : std::string(first) + "/" + std::string(second);
}

pugi::xml_node FirstChild(const pugi::xml_node& node, std::string_view name) {
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling()) {
        const char* childName = child.name();
        if (child.type() == pugi::node_element &&
            std::strncmp(childName, name.data(), name.size()) == 0 &&
            childName[name.size()] == '\0') {
            return child;
        }
    }
    return {};
}

ElementValues::ElementValues(const DataFile& file, ProblemList& problems,
                             const pugi::xml_node& element, std::vector<std::string_view> ids)
    : file(file), problems(problems), element(element), children(element), ids(std::move(ids)) {}

pugi::xml_node ElementValues::Child(const char* name) {
    return children.Find(name);
}

std::optional<double> ElementValues::Number(const char* name, NumberType type, NumberRule rule) {
    return NumberAt(Child(name), {name}, type, rule);
}

std::optional<double> ElementValues::NumberAt(const pugi::xml_node& node, FieldName field,
                                              NumberType type, NumberRule rule) {
    if (!node) {
        return std::nullopt;
    }
    return Inspect(valkor::importers::detail::NodeText(pugi::xpath_node(node)), node, field, type,
                   rule);
}

std::optional<double> ElementValues::AttributeNumber(const char* name, NumberType type) {
    const pugi::xml_attribute attribute = element.attribute(name);
    if (!attribute) {
        return std::nullopt;
    }
    return Inspect(attribute.value(), element, {"@", name}, type, NumberRule::Any);
}

std::optional<double> ElementValues::Inspect(const char* text, const pugi::xml_node& at,
                                             FieldName field, NumberType type, NumberRule rule) {
    using Fault = NumberReading::Fault;
    const NumberReading reading = ReadNumber(text, type);
    const auto read = [&reading] { return NumberText(reading.value); };
    switch (reading.fault) {
        case Fault::NotANumber:
            Error(ProblemKind::Value, at,
                  field.Text() + " " + Quoted(text) + " is not a number (the add-on reads 0)");
            return reading.value;
        case Fault::OutOfRange:
            Error(ProblemKind::Value, at,
                  field.Text() + " " + Quoted(text) + " does not fit " + TypeWords(type) +
                      " (the add-on reads 0)");
            return reading.value;
        case Fault::Fraction:
            Error(ProblemKind::Value, at,
                  field.Text() + " " + Quoted(text) + " is not a whole number (the add-on reads " +
                      read() + ")");
            break;
        case Fault::Trailing:
            Warning(ProblemKind::Value, at,
                    field.Text() + " " + Quoted(text) + ": the add-on reads " + read() +
                        " and ignores " + Quoted(reading.rest));
            break;
        case Fault::None:
            break;
    }
    switch (rule) {
        case NumberRule::Positive:
            if (!(reading.value > 0)) {
                Error(ProblemKind::Value, at, field.Text() + " " + read() + " is not above 0");
            }
            break;
        case NumberRule::Colour:
            if (reading.value < 0 || reading.value > 65535) {
                Error(ProblemKind::Value, at,
                      field.Text() + " " + read() + " is outside 0 to 65535");
            }
            break;
        case NumberRule::HostShort:
            if (reading.value < std::numeric_limits<std::int16_t>::min() ||
                reading.value > std::numeric_limits<std::int16_t>::max()) {
                Error(ProblemKind::Host, at,
                      field.Text() + " " + read() +
                          " does not fit the host's 16-bit field (it becomes " +
                          std::to_string(CutTo16Bits(reading.value)) + ")");
            }
            break;
        case NumberRule::Any:
            break;
    }
    return reading.value;
}

void ElementValues::Error(ProblemKind kind, const pugi::xml_node& at, std::string message) {
    problems.Error(kind, file.At(at), std::move(message), Ids());
}

void ElementValues::Warning(ProblemKind kind, const pugi::xml_node& at, std::string message) {
    problems.Warning(kind, file.At(at), std::move(message), Ids());
}

std::vector<std::string> ElementValues::Ids() const {
    return {ids.begin(), ids.end()};
}

std::string Quoted(std::string_view text) {
    constexpr std::size_t kLongest = 60;
    std::size_t cut = std::min(text.size(), kLongest);
    // Never inside a UTF-8 sequence.
    while (cut > 0 && cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    std::string shown;
    for (const char c : text.substr(0, cut)) {
        shown += static_cast<unsigned char>(c) < 0x20 ? ' ' : c;
    }
    return "\"" + shown + (cut < text.size() ? "...\"" : "\"");
}

std::string Counted(std::size_t count, const std::string& noun) {
    return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

std::size_t Utf16Length(std::string_view utf8) {
    std::size_t units = 0;
    for (const char c : utf8) {
        const auto byte = static_cast<unsigned char>(c);
        if ((byte & 0xC0) != 0x80) {
            // A sequence of four bytes is a code point beyond the first plane: two units.
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

}  // namespace brenk::validate
