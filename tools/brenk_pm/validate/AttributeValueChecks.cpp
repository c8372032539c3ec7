/*
 * Checks the attributes' values against what the host can store: names, texture names, dash
 * counts, skins and the lines between them, and also looks for surplus text after a fill's
 * pattern. Each element first passes through Common, which checks its name and returns the
 * ElementValues that the checks of its kind then report through. Nothing is changed or stopped by
 * a finding, so one element can receive several.
 */
#include "tools/brenk_pm/validate/AttributeValueChecks.hpp"

#include <cstdint>
#include <limits>
#include <string>
#include <utility>

#include "platform/host/HostLimits.hpp"
#include "support/XmlQuery.hpp"
#include "tools/brenk_pm/validate/ElementValues.hpp"

namespace brenk::validate {

namespace {

constexpr std::size_t kLongestHostName = platform::LongestNameUnits;
// The messages below contain 255 as plain text; if the limit changes, compilation stops here until
// they are changed too.
static_assert(kLongestHostName == 255, "the name messages state the width");
constexpr std::size_t kMostSkins = platform::MostSkins;
constexpr std::size_t kMostDashPairs = platform::MostDashPairs;

std::string_view NameOf(const pugi::xml_node& element) {
    return element.attribute("Name").value();
}

// Length is counted in UTF-16 units and not in bytes or characters. A character outside the basic
// plane counts as two, so 130 of them make 260 units and are reported, while exactly 255 units
// pass.
void CheckHostName(ElementValues& values, std::string_view name, const char* what) {
    if (name.empty()) {
        values.Error(ProblemKind::Host, values.Element(),
                     std::string("the host refuses ") + what + " without a name");
    } else if (const std::size_t length = Utf16Length(name); length > kLongestHostName) {
        values.Error(ProblemKind::Host, values.Element(),
                     std::string("the name of ") + what + " is " + std::to_string(length) +
                         " UTF-16 units long; the host holds at most 255");
    }
}

void CheckTextureName(ElementValues& values, const pugi::xml_node& node, const char* field) {
    // A texture name is optional: without the element there is nothing to report, and an empty one
    // passes too.
    if (!node) {
        return;
    }
    const std::string_view name = valkor::importers::detail::NodeText(pugi::xpath_node(node));
    if (const std::size_t length = Utf16Length(name); length > kLongestHostName) {
        values.Error(ProblemKind::Host, node,
                     std::string(field) + " is " + std::to_string(length) +
                         " UTF-16 units long; the host holds at most 255");
    }
}

// The common part of every attribute: its name.
ElementValues Common(const DataFile& file, ProblemList& problems, const pugi::xml_node& element,
                     const char* what) {
    const std::string_view name = NameOf(element);
    // The name goes along as the identifier of the element's problems, even when it is empty.
    ElementValues values(file, problems, element, {name});
    CheckHostName(values, name, what);
    return values;
}

void CheckPattern(ElementValues& values) {
    const pugi::xml_node pattern = values.Child("Pattern");
    const std::string_view text = pattern.text().get();
    constexpr std::size_t kDigits = 16;
    // Text of up to 16 characters ends the check without a message; only what follows the
    // sixteenth is of interest here.
    if (text.size() <= kDigits) {
        return;
    }
    const std::string_view rest = text.substr(kDigits);
    // Trailing white space alone is accepted. With " 0F" after the digits the warning speaks of 3
    // characters, as the blank is counted too.
    if (rest.find_first_not_of(" \t\r\n") != std::string_view::npos) {
        values.Warning(ProblemKind::Value, pattern,
                       "Pattern " + Quoted(text) + " has " + std::to_string(rest.size()) +
                           " characters after its 16 hexadecimal digits, which the add-on "
                           "ignores");
    }
}

void CheckDashCounts(ElementValues& values) {
    for (const pugi::xml_node data : values.Element().children("VectorFillData")) {
        for (const pugi::xml_node line : data.children("OffsetedFillLine")) {
            // Counted for each line anew, because the limit applies to a single fill line and not
            // to the whole fill.
            std::size_t parts = 0;
            for (const pugi::xml_node part : line.children("LinePartLen")) {
                // Only the number of elements matters; the cast keeps the compiler from warning
                // about an unused variable.
                static_cast<void>(part);
                ++parts;
            }
            // Two parts make one dash pair, and the division drops an odd last part: 5 parts count
            // as 2.
            if (parts / 2 > kMostDashPairs) {
                values.Error(ProblemKind::Host, line,
                             "the fill line has " + std::to_string(parts / 2) +
                                 " dashes; the host's 16-bit part count holds at most " +
                                 std::to_string(kMostDashPairs));
            }
        }
    }
}

void CheckFill(const DataFile& file, ProblemList& problems, const FillElement& fill) {
    ElementValues values = Common(file, problems, fill.node, "a fill");
    CheckPattern(values);
    // The two flags are tested independently, and a fill with neither gets only the name and
    // pattern checks.
    if (fill.vector) {
        CheckDashCounts(values);
    }
    if (fill.image) {
        CheckTextureName(values, values.Child("TextureName"), "TextureName");
    }
}

void CheckSurface(const DataFile& file, ProblemList& problems, const pugi::xml_node& element) {
    ElementValues values = Common(file, problems, element, "a surface material");
    // The last Name child is the texture's name.
    pugi::xml_node textureName;
    // Each step overwrites the one before, which leaves the last child. Without a Name child the
    // node stays null and CheckTextureName returns at once.
    for (const pugi::xml_node name : element.children("Name")) {
        textureName = name;
    }
    CheckTextureName(values, textureName, "the texture name");
}

void CheckComposite(const DataFile& file, ProblemList& problems, const pugi::xml_node& element) {
    ElementValues values = Common(file, problems, element, "a composite");
    std::size_t skins = 0;
    for (const pugi::xml_node skin : element.children("Skin")) {
        static_cast<void>(skin);
        ++skins;
    }
    std::size_t lines = 0;
    for (const pugi::xml_node line : element.children("SkinFaceLine")) {
        static_cast<void>(line);
        ++lines;
    }
    if (skins > kMostSkins) {
        values.Error(ProblemKind::Host, element,
                     "the composite has " + std::to_string(skins) +
                         " skins; the host's 16-bit skin count holds at most " +
                         std::to_string(kMostSkins));
    }
    // Tested separately from the skin limit, so a composite with too many skins can receive both
    // errors. SkinLineCount gives the required number for the test and the message alike, which
    // keeps them in agreement.
    if (lines != platform::SkinLineCount(skins)) {
        values.Error(ProblemKind::Host, element,
                     "the composite has " + Counted(skins, "skin") + " and " +
                         Counted(lines, "SkinFaceLine element") + "; the host needs " +
                         std::to_string(platform::SkinLineCount(skins)) + " (creating it fails)");
    }
}

}  // namespace

void CheckAttributeValues(const DataFile& file, const AttributeElements& elements,
                          ProblemList& problems) {
    for (const FillElement& fill : elements.fills) {
        CheckFill(file, problems, fill);
    }
    for (const pugi::xml_node& surface : elements.surfaces) {
        CheckSurface(file, problems, surface);
    }
    for (const pugi::xml_node& material : elements.buildingMaterials) {
        // The returned values are dropped, since building materials have no check here beyond
        // their name.
        Common(file, problems, material, "a building material");
    }
    for (const pugi::xml_node& composite : elements.composites) {
        CheckComposite(file, problems, composite);
    }
}

}  // namespace brenk::validate
