/*
 * Turns faults found at one element into entries of a shared problem list and formats the values
 * such messages quote. An ElementValues object keeps the ids as views, and Ids() copies them into
 * strings only when Error or Warning runs. The free functions below hold no state.
 */
#include "tools/brenk_pm/validate/ElementValues.hpp"

#include <algorithm>
#include <cstring>
#include <locale>
#include <sstream>
#include <utility>

namespace brenk::validate {

// The name carries no terminator, so the byte after the compared ones must be the child's own end:
// "skin" does not match "skins".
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
        // Without the cast, a signed char would make UTF-8 bytes negative and blank them.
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
        // Continuation bytes add nothing: C3 A9 counts one unit, F0 9F 98 80 two.
        if ((byte & 0xC0) != 0x80) {
            // A sequence of four bytes is a code point beyond the first plane: two units.
            units += byte >= 0xF0 ? 2 : 1;
        }
    }
    return units;
}

std::string NumberText(double value) {
    std::ostringstream text;
    text.imbue(std::locale::classic());
    // The default of six digits would show 1234567 as 1.23457e+06.
    text.precision(15);
    text << value;
    return text.str();
}

}  // namespace brenk::validate
