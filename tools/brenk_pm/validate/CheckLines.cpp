/*
 * Turns the error text of the catalogue's start-up into problems, one for each line that isn't
 * empty, and works out where in the XML each line belongs. ReportCheckLines splits the text and
 * asks one LineLocator for a place. The locator picks a Places table by the line's prefix and uses
 * the rest of the line as the key. A table is filled at its first lookup and then hands out its
 * places in turn, so the lines must be located in the order they were reported, through the same
 * locator.
 */
#include "tools/brenk_pm/validate/CheckLines.hpp"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "catalogue/ProductVariation.hpp"
#include "support/TextConversion.hpp"

namespace brenk::validate {

namespace {

using valkor::ToUtf8;

// A place a line can stand at, and the identifiers it names.
struct Place {
    // Where the problem is reported.
    Location at;
    std::vector<std::string> ids;
};

// The places of one kind of line, by the text the line carries after its prefix, in the order
// the loaders report them; built on first use.
class Places {
public:
    using Map = std::unordered_map<std::string, std::vector<Place>>;
    using Build = std::function<void(Map&)>;

    // Inside the parentheses `build` is the parameter, which hides the member of the same name.
    explicit Places(Build build) : build(std::move(build)) {}

    // The next place for `key`; the last one again when the loaders reported more lines than
    // this reading found (several lines about one element), nothing for an unknown key.
    const Place* Next(const std::string& key) {
        // Emptying `build` after the call marks the table as filled, so the scan of the catalogue
        // runs for those kinds of line that turn up and isn't repeated.
        if (build) {
            build(places);
            build = nullptr;
        }
        const auto found = places.find(key);
        // The check for an empty list also protects the `size() - 1` below, which would wrap
        // around to a huge index.
        if (found == places.end() || found->second.empty()) {
            return nullptr;
        }
        // A key met for the first time starts at 0. With two places for it, successive calls give
        // the indexes 0, 1, 1 and so on: the counter keeps growing while the index stops at the
        // last place.
        std::size_t& used = taken[key];
        const std::size_t index = std::min(used++, found->second.size() - 1);
        // Points into the table, which doesn't change once it is filled.
        return &found->second[index];
    }

private:
    Build build;
    Map places;
    std::unordered_map<std::string, std::size_t> taken;
};

// An attribute that is absent reads as an empty string, so callers need no check of their own.
std::string Attribute(const pugi::xml_node& node, const char* name) {
    return node.attribute(name).value();
}

// The suffix every line about a variation's tree links ends with.
std::string TreeSuffix(const pugi::xml_node& variation) {
    // Serves as the key of the tree tables, so it has to equal the tail of the reported line
    // character for character. A changed space or another order of the four identifiers would make
    // the lookups miss, and the lines would fall back to the whole file.
    return "type_ID: " + Attribute(variation, "type_ID") +
           " family_ID: " + Attribute(variation, "family_ID") +
           " product_ID: " + Attribute(variation, "product_ID") +
           " variation_ID: " + Attribute(variation, "variation_ID");
}

// Holds one table per kind of line and the counters that go with them. It has to live as long as
// the text is being read, since a new locator would start again at the first place of every key.
class LineLocator {
public:
    explicit LineLocator(const Catalogue& catalogue) : catalogue(catalogue) {}

    // Returns a copy, so the caller may move from it without emptying the tables. A line with an
    // unknown prefix or key still gets a place: the whole product file, with no identifiers.
    Place Locate(const std::string& line) {
        const Place* place = Find(line);
        return place ? *place : Place{catalogue.ProductFile().WholeFile(), {}};
    }

private:
    // Not const, because a lookup advances a counter and a parse error writes `parsePlace`. None
    // of the prefixes is the start of another, so the order of the tests doesn't affect the
    // result.
    const Place* Find(const std::string& line) {
        // The position of a prefix here selects the table in `tree`, so both arrays need the same
        // length.
        static constexpr std::string_view kTree[] = {
            "Undefined product type! ", "Undefined product family! ", "Undefined Product! ",
            "Inconsistent references found! "};
        for (std::size_t i = 0; i < std::size(kTree); ++i) {
            if (line.starts_with(kTree[i])) {
                return tree[i].Next(line.substr(kTree[i].size()));
            }
        }
        if (const auto rest = After(line, "Duplicate layout definition: ")) {
            return layouts.Next(*rest);
        }
        if (const auto rest = After(line, "Duplicate color definition: ")) {
            return colors.Next(*rest);
        }
        if (const auto rest = After(line, "Undefined Color ")) {
            return colorReferences.Next(*rest);
        }
        if (const auto rest = After(line, "Undefined Layout ")) {
            return layoutReferences.Next(*rest);
        }
        if (const auto rest = After(line, "Attribute was not found in xml: ")) {
            return missingNames.Next(*rest);
        }
        if (const auto rest = After(line, "No 2D_fill entry for Surface material ")) {
            return unboundSurfaces.Next(*rest);
        }
        if (const auto rest = After(line, "Unpaired LinePartLen ignored in fill ")) {
            return unpairedParts.Next(*rest);
        }
        if (line.starts_with("Xml parse error: ")) {
            return ParseError(line);
        }
        return nullptr;
    }

    // Keeps "another prefix" (nullopt) apart from "this prefix with nothing after it" (an empty
    // string), which is still looked up.
    static std::optional<std::string> After(const std::string& line, std::string_view prefix) {
        if (!line.starts_with(prefix)) {
            return std::nullopt;
        }
        return line.substr(prefix.size());
    }

    Location AtProduct(const pugi::xml_node& node) const {
        return catalogue.ProductFile().At(node);
    }

    // "... at offset N in PATH": the parser's position in whichever file the path names.
    const Place* ParseError(const std::string& line) {
        // Searches from the end, so the same words earlier in the parser's message don't mislead
        // it.
        const std::size_t offset = line.rfind(" at offset ");
        if (offset == std::string::npos) {
            return nullptr;
        }
        // 11 is the length of " at offset ". From "120 in data/my file.xml" the reads below give
        // 120, "in" and "data/my file.xml"; getline takes the path to the end of the line, so it
        // may contain spaces.
        std::istringstream rest(line.substr(offset + 11));
        std::ptrdiff_t position = 0;
        std::string in;
        rest >> position >> in;
        std::string path;
        std::getline(rest >> std::ws, path);
        for (const XmlSource* file : {&catalogue.AttributeFile(), &catalogue.ProductFile()}) {
            // When the number can't be read, the stream fails and `in` stays empty, so no file
            // matches and the line goes to the product file as a whole.
            if (in == "in" && path == file->Parsed().Path()) {
                // Kept in a member so that the returned pointer outlives this call. The next parse
                // error overwrites it, which is harmless because Locate copies the place at once.
                parsePlace = {file->AtOffset(position), {}};
                return &parsePlace;
            }
        }
        return nullptr;
    }

    void BuildTree(Places::Map& places) const {
        // Enters all variations, faulty or not; the four identifiers in the key pick the right
        // one. Variations that share all four are listed under one key in catalogue order and told
        // apart by the counter.
        for (const pugi::xml_node& variation : catalogue.Products().variations) {
            places[TreeSuffix(variation)].push_back(
                Place{AtProduct(variation),
                      {Attribute(variation, "variation_ID"), Attribute(variation, "type_ID"),
                       Attribute(variation, "family_ID"), Attribute(variation, "product_ID")}});
        }
    }

    // Every element of a vocabulary after the first one of its identifier.
    void BuildDuplicates(const std::vector<pugi::xml_node>& entries, Places::Map& places) const {
        // For the identifiers a, b, a, a the table gets the third and the fourth element under "a"
        // and nothing under "b", since the first element of an identifier isn't the duplicate.
        std::map<std::string, bool> seen;
        for (const pugi::xml_node& entry : entries) {
            const std::string id = Attribute(entry, "id");
            // An identifier not met before is inserted as false by this very lookup.
            if (seen[id]) {
                places[id].push_back(Place{AtProduct(entry), {id}});
            }
            seen[id] = true;
        }
    }

    // "C referenced in variation V" at the variation's reference element.
    void BuildReferences(const char* child, Places::Map& places) const {
        // A variation "12" whose child holds "7" is entered as "7 referenced in variation 12".
        // References that resolve are entered too, which does no harm, as a place is used when a
        // line names it.
        for (const pugi::xml_node& variation : catalogue.Products().variations) {
            const pugi::xml_node reference = variation.child(child);
            const std::string id = Attribute(variation, "variation_ID");
            const std::string value = reference.text().get();
            // A missing child yields an empty text as well, so a variation without the reference
            // is skipped.
            if (!value.empty()) {
                places[value + " referenced in variation " + id].push_back(
                    Place{AtProduct(reference), {id, value}});
            }
        }
    }

    // Each name a variation needs that the attribute file lacks, in the order the start-up
    // collects them.
    void BuildMissingNames(Places::Map& places) const {
        // Works on the variations as the start-up loaded them rather than on the raw XML. The
        // index `i` ties a loaded variation to its element.
        const auto& attributes = catalogue.Startup().attributes;
        const auto& variations = catalogue.Startup().productDB.GetVariations();
        for (std::size_t i = 0; i < variations.size(); ++i) {
            const AttributeIds& ids = variations[i]->attributeIds;
            const pugi::xml_node resources =
                catalogue.VariationElement(i).child("AttributeResources");
            // An empty name means the variation asks for no such attribute. The callers pass
            // `found`, because each kind of attribute has its own lookup.
            const auto add = [&](const char* child, const std::wstring& name, bool found) {
                if (!name.empty() && !found) {
                    places[ToUtf8(name)].push_back(
                        Place{AtProduct(resources.child(child)),
                              {ToUtf8(variations[i]->id), ToUtf8(name)}});
                }
            };
            // The order of these calls matters when one name is missing in two roles. A name
            // missing both as surface and as building material has its surface place first, so the
            // first line about it goes there.
            add("fill2d", ids.fill2D, attributes.FindFill(ids.fill2D) != nullptr);
            add("bitmap2d", ids.imageFill2D, attributes.FindFill(ids.imageFill2D) != nullptr);
            add("surfaceMaterial", ids.surfaceMaterial,
                attributes.FindSurfaceMaterial(ids.surfaceMaterial) != nullptr);
            add("buildingMaterial", ids.buildingMaterial,
                attributes.FindBuildingMaterial(ids.buildingMaterial) != nullptr);
            for (const std::wstring& composite : ids.composites) {
                add("composite", composite, attributes.FindComposite(composite) != nullptr);
            }
        }
    }

    void BuildUnboundSurfaces(Places::Map& places) const {
        const auto& attributes = catalogue.Startup().attributes;
        const auto& variations = catalogue.Startup().productDB.GetVariations();
        for (std::size_t i = 0; i < variations.size(); ++i) {
            const AttributeIds& ids = variations[i]->attributeIds;
            // A surface material that isn't found itself is left out here; BuildMissingNames
            // covers it. The key is the surface's name, but the place is the fill2d element, where
            // the missing link would be.
            if (attributes.FindSurfaceMaterial(ids.surfaceMaterial) &&
                !attributes.FindFill(ids.fill2D)) {
                const pugi::xml_node resources =
                    catalogue.VariationElement(i).child("AttributeResources");
                places[ToUtf8(ids.surfaceMaterial)].push_back(
                    Place{AtProduct(resources.child("fill2d")),
                          {ToUtf8(variations[i]->id), ToUtf8(ids.surfaceMaterial)}});
            }
        }
    }

    void BuildUnpairedParts(Places::Map& places) const {
        for (const FillElement& fill : catalogue.Attributes().fills) {
            // Restricts the scan to the fills marked as vector fills.
            if (!fill.vector) {
                continue;
            }
            const std::string name = Attribute(fill.node, "Name");
            for (const pugi::xml_node data : fill.node.children("VectorFillData")) {
                for (const pugi::xml_node line : data.children("OffsetedFillLine")) {
                    // Counts the parts of one line element. Three parts leave one without a
                    // partner and give a place; four give none. A fill with several such lines
                    // gets several places under its name.
                    std::size_t parts = 0;
                    for (const pugi::xml_node part : line.children("LinePartLen")) {
                        // Marks the loop variable as used; the loop is there for the count alone.
                        static_cast<void>(part);
                        ++parts;
                    }
                    if (parts % 2 != 0) {
                        places[name].push_back(Place{catalogue.AttributeFile().At(line), {name}});
                    }
                }
            }
        }
    }

    const Catalogue& catalogue;
    // Four tables with equal content but separate counters, so a variation named by two kinds of
    // tree line starts at its first place in both. The lambdas of all these members capture
    // `this`, so the locator must stay where it was constructed: a copy would go on filling its
    // tables through the original.
    Places tree[4] = {Places([this](auto& places) { BuildTree(places); }),
                      Places([this](auto& places) { BuildTree(places); }),
                      Places([this](auto& places) { BuildTree(places); }),
                      Places([this](auto& places) { BuildTree(places); })};
    Places layouts{[this](auto& places) { BuildDuplicates(catalogue.Products().layouts, places); }};
    Places colors{[this](auto& places) { BuildDuplicates(catalogue.Products().colors, places); }};
    Places colorReferences{[this](auto& places) { BuildReferences("color_ID", places); }};
    Places layoutReferences{[this](auto& places) { BuildReferences("layout_ID", places); }};
    Places missingNames{[this](auto& places) { BuildMissingNames(places); }};
    Places unboundSurfaces{[this](auto& places) { BuildUnboundSurfaces(places); }};
    Places unpairedParts{[this](auto& places) { BuildUnpairedParts(places); }};
    Place parsePlace;
};

}  // namespace

void ReportCheckLines(const Catalogue& catalogue, ProblemList& problems) {
    // One locator for the whole text, because its counters pair the n-th line of a key with the
    // n-th place.
    LineLocator locator(catalogue);
    std::istringstream text(catalogue.Startup().ErrorText());
    for (std::string line; std::getline(text, line);) {
        if (line.empty()) {
            continue;
        }
        Place place = locator.Locate(line);
        problems.Error(ProblemKind::Check, std::move(place.at), line, std::move(place.ids));
    }
}

}  // namespace brenk::validate
