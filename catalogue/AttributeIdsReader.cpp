#include "catalogue/AttributeIdsReader.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "support/TextConversion.hpp"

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
    static constexpr std::array<std::string_view, 6> kNames = {
        "gsmObject", "fill2d", "bitmap2d", "composite", "buildingMaterial", "surfaceMaterial"};
    const auto children = FirstChildren(node, kNames);
    brenk::AttributeIds ids;
    ids.gsmObject = AttributeName(children[0].text().get());
    ids.fill2D = AttributeName(children[1].text().get());
    ids.imageFill2D = AttributeName(children[2].text().get());
    ids.composites = CompositeNames(children[3].text().get());
    ids.buildingMaterial = AttributeName(children[4].text().get());
    ids.surfaceMaterial = AttributeName(children[5].text().get());
    return ids;
}

}  // namespace valkor::importers
