/*
 * Warns about names that differ in their bytes but that a reader would take for the same.
 * FoldedName turns a name into a comparison key: it decodes the UTF-8, maps or drops each
 * character and encodes what is left. A NameGroup remembers the first spelling under each key, and
 * a later name with that key but other bytes becomes a warning citing both. CheckNames and
 * CheckAttributeNames choose the names and split them into groups; names are compared only within
 * one group.
 */
#include "tools/brenk_pm/validate/NameChecks.hpp"

#include <unordered_map>
#include <vector>

namespace brenk::validate {

namespace {

// The base letter of U+00C0 to U+00FF and of U+0100 to U+017F; '?' keeps the character.
constexpr std::string_view kLatin1 =
    "aaaaaa?ceeeeiiii?nooooo?ouuuuy??aaaaaa?ceeeeiiii?nooooo?ouuuuy?y";
constexpr std::string_view kLatinExtendedA =
    "aaaaaaccccccccddddeeeeeeeeeegggggggghhhhiiiiiiiiii??jjkkkllllllllllnnnnnnnnnoooooo??rrrrrr"
    "ssssssssttttttuuuuuuuuuuuuwwyyyzzzzzzs";

// Everything up to U+0020 counts, control characters and zero included. The range from U+2000 ends
// with the zero width space U+200B, so names that differ only by that invisible character still
// meet.
bool IsSpace(char32_t c) {
    return c <= 0x20 || c == 0xA0 || (c >= 0x2000 && c <= 0x200B) || c == 0x202F || c == 0x205F ||
           c == 0x3000;
}

// Dropping these lets a decomposed letter fold like the composed one: e followed by U+0301 leaves
// e, as U+00E9 does.
bool IsCombiningMark(char32_t c) {
    return c >= 0x0300 && c <= 0x036F;
}

// The folded character, or 0 when it is dropped; characters the tables do not know stay.
char32_t Folded(char32_t c) {
    if (IsSpace(c) || IsCombiningMark(c)) {
        return 0;
    }
    if (c >= U'A' && c <= U'Z') {
        return c - U'A' + U'a';
    }
    // The table starts at U+00C0, so É (U+00C9) reads entry 9, an e. A '?' falls through to the
    // capitals below, or to the unchanged return, as for ß and ×.
    if (c >= 0xC0 && c <= 0xFF && kLatin1[c - 0xC0] != '?') {
        return static_cast<char32_t>(kLatin1[c - 0xC0]);
    }
    if (c >= 0x100 && c <= 0x17F && kLatinExtendedA[c - 0x100] != '?') {
        return static_cast<char32_t>(kLatinExtendedA[c - 0x100]);
    }
    // The capitals the tables keep: Æ, Ð, Þ and Ĳ, Œ.
    if ((c >= 0xC0 && c <= 0xDE && c != 0xD7) || c == 0x132 || c == 0x152) {
        // A Latin-1 capital stands 0x20 below its small letter, so Æ U+00C6 becomes U+00E6; the
        // other two are followed directly by theirs, so Œ U+0152 becomes U+0153.
        return c + (c < 0x100 ? 0x20 : 1);
    }
    return c;
}

// The reverse of the decoding in FoldedName. For ð, U+00F0, it writes C3 B0: 0xC0 | 3, then 0x80 |
// 0x30.
void AppendUtf8(char32_t c, std::string& out) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// One group of names that must not be told apart by case, accents or spacing alone. Names are
// texts of the document, which outlives the group; a location is looked up only for a report.
class NameGroup {
public:
    NameGroup(const DataFile& file, ProblemList& problems) : file(file), problems(problems) {}

    void Add(std::string_view name, const pugi::xml_node& at, std::string_view id) {
        if (name.empty()) {
            return;
        }
        // emplace leaves an existing entry alone, so every later spelling is measured against the
        // first: after Tegla, both TEGLA and Tégla are reported against Tegla, not against each
        // other.
        const auto [first, added] = spellings.emplace(FoldedName(name), Spelling{name, at});
        // The same spelling again is no confusion of spellings.
        if (added || first->second.name == name) {
            return;
        }
        std::vector<std::string> ids;
        if (!id.empty()) {
            ids.emplace_back(id);
        }
        ids.emplace_back(name);
        ids.emplace_back(first->second.name);
        problems.Warning(ProblemKind::Name, file.At(at),
                         "the name differs from \"" + std::string(first->second.name) +
                             "\" (line " + std::to_string(file.At(first->second.at).line) +
                             ") only in case, accents or spacing",
                         std::move(ids));
    }

private:
    struct Spelling {
        std::string_view name;
        pugi::xml_node at;
    };

    const DataFile& file;
    ProblemList& problems;
    std::unordered_map<std::string, Spelling> spellings;
};

void CheckNamesOf(const DataFile& file, const std::vector<pugi::xml_node>& elements,
                  ProblemList& problems) {
    NameGroup group(file, problems);
    for (const pugi::xml_node& element : elements) {
        group.Add(element.attribute("Name").value(), element, {});
    }
}

}  // namespace

std::string FoldedName(std::string_view name) {
    std::string folded;
    folded.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const auto lead = static_cast<unsigned char>(name[i]);
        // Names are valid UTF-8 (the loader converted them); a stray byte stands for itself.
        std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        // A sequence cut off by the end of the name is read as a single byte, which keeps name[i +
        // k] below within bounds.
        if (i + length > name.size()) {
            length = 1;
        }
        // The mask leaves the lead byte's payload bits: for two bytes 0x7F >> 2 is 0x1F, so C3 89
        // gives 3, then 3 << 6 | 9, which is U+00C9.
        char32_t c = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(name[i + k]) & 0x3F);
        }
        if (const char32_t kept = Folded(c); kept != 0) {
            AppendUtf8(kept, folded);
        }
        i += length;
    }
    return folded;
}

void CheckNames(const Catalogue& catalogue, ProblemList& problems) {
    const DataFile& products = catalogue.ProductFile();
    NameGroup variations(products, problems);
    for (const pugi::xml_node& variation : catalogue.Products().variations) {
        // A variation without this child gives a null node, whose text is empty, and Add then
        // skips it.
        const pugi::xml_node tooltip = variation.child("variation_tooltip");
        variations.Add(tooltip.text().get(), tooltip, variation.attribute("variation_ID").value());
    }
    NameGroup productNames(products, problems);
    for (const pugi::xml_node& product : catalogue.Products().products) {
        productNames.Add(product.attribute("displayName").value(), product,
                         product.attribute("id").value());
    }
}

void CheckAttributeNames(const DataFile& file, const AttributeElements& attributes,
                         ProblemList& problems) {
    // CheckNamesOf takes bare nodes, so the fills' nodes are collected first. Each call makes its
    // own group, so a fill and a surface may share a name without a warning.
    std::vector<pugi::xml_node> fills;
    for (const FillElement& fill : attributes.fills) {
        fills.push_back(fill.node);
    }
    CheckNamesOf(file, fills, problems);
    CheckNamesOf(file, attributes.surfaces, problems);
    CheckNamesOf(file, attributes.buildingMaterials, problems);
    CheckNamesOf(file, attributes.composites, problems);
}

}  // namespace brenk::validate
