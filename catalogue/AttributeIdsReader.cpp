#include "AttributeIdsReader.hpp"

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "TextConversion.hpp"

namespace valkor::importers {

namespace {

// `lowerCase` is an ASCII lower-case letter: folding bit 5 then matches exactly it and its
// capital, which is what lower-casing gives, without a locale call per character.
bool SameLetter(char c, char lowerCase) {
    return (static_cast<unsigned char>(c) | 0x20u) == static_cast<unsigned char>(lowerCase);
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerCaseWord) {
    if (text.size() < lowerCaseWord.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lowerCaseWord.size(); ++i) {
        if (!SameLetter(text[i], lowerCaseWord[i])) {
            return false;
        }
    }
    return true;
}

bool ContainsIgnoringCase(std::string_view text, std::string_view lowerCaseWord) {
    for (std::size_t start = 0; start + lowerCaseWord.size() <= text.size(); ++start) {
        if (StartsWithIgnoringCase(text.substr(start), lowerCaseWord)) {
            return true;
        }
    }
    return false;
}

constexpr std::string_view kNone = "false";

// The catalogue writes "false" where a variation needs no attribute of a kind.
std::wstring AttributeName(const char* text) {
    const std::string_view value(text);
    if (value.size() == kNone.size() && StartsWithIgnoringCase(value, kNone)) {
        return {};
    }
    return ToWide(value);
}

std::vector<std::wstring> CompositeNames(const char* text) {
    const std::string_view list(text);
    std::vector<std::wstring> names;
    if (list.empty() || ContainsIgnoringCase(list, kNone)) {
        return names;
    }
    // A comma is one byte in UTF-8 and never part of another character, so the narrow text can
    // be split before conversion.
    names.reserve(static_cast<std::size_t>(std::count(list.begin(), list.end(), ',')) + 1);
    std::size_t start = 0;
    while (true) {
        const std::size_t comma = list.find(',', start);
        names.push_back(ToWide(list.substr(start, comma - start)));
        if (comma == std::string_view::npos) {
            return names;
        }
        start = comma + 1;
    }
}

}  // namespace

brenk::AttributeIds XmlElementReader<brenk::AttributeIds>::Read(const pugi::xml_node& node) {
    brenk::AttributeIds ids;
    ids.gsmObject = AttributeName(ChildText(node, "gsmObject"));
    ids.fill2D = AttributeName(ChildText(node, "fill2d"));
    ids.imageFill2D = AttributeName(ChildText(node, "bitmap2d"));
    ids.composites = CompositeNames(ChildText(node, "composite"));
    ids.buildingMaterial = AttributeName(ChildText(node, "buildingMaterial"));
    ids.surfaceMaterial = AttributeName(ChildText(node, "surfaceMaterial"));
    return ids;
}

}  // namespace valkor::importers
