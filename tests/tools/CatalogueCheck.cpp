/*
 * Cross-checks two XML texts, one of building attributes and one of products, and gathers counts
 * and problem texts in a single report. The attribute pass runs first and fills sets of indexes
 * and names; the product pass then looks up the names its variations use in those sets. Within
 * each pass, definitions are read before the entries that refer to them, so a lookup finds its
 * target whatever the order in the XML. A problem is recorded and the checking goes on; only
 * unparsable text or a missing root ends a pass, and then just that pass.
 */
#include "tests/tools/CatalogueCheck.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <pugixml.hpp>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

#include "catalogue/VariationUsage.hpp"

namespace bpm::testing {
namespace {

// Once the list holds this many texts, further ones are dropped silently, so a list of exactly 200
// may stand for more. The counters in the report are not affected by the cap.
constexpr std::size_t kMostProblems = 200;

// Writes into a report owned by the caller, which must outlive the checker. The id and name sets
// are never cleared, so one checker serves one pair of files; a second run on it would report
// duplicates.
class Checker {
public:
    Checker(CatalogueReport& report, long long shortIndexLimit)
        : report(report), shortIndexLimit(shortIndexLimit) {}

    // The four sections must be read in this order: surfaces point to fills, building materials to
    // fills and surfaces, composite skins to building materials. Reference accepts only indexes
    // already registered, so reading a section too early would report valid references as naming
    // nothing.
    void Attributes(const std::string& text) {
        pugi::xml_document document;
        if (!Parse(document, text, "attribute file")) {
            return;
        }
        const pugi::xml_node root = document.child("AttributeFile").child("RegisteredAttributes");
        if (!root) {
            Problem("attribute file: no AttributeFile/RegisteredAttributes");
            return;
        }
        for (pugi::xml_node fill : Group(root, "Fill Types").children("Fill")) {
            Fill(fill);
        }
        for (pugi::xml_node surface : Group(root, "Surfaces").children("Material")) {
            Surface(surface);
        }
        for (pugi::xml_node material :
             Group(root, "Building Materials").children("BuildingMaterial")) {
            BuildingMaterial(material);
        }
        for (pugi::xml_node composite :
             Group(root, "Composite Structures").children("CompositeWall")) {
            Composite(composite);
        }
    }

    // Reads vocabularies, types, families and products before the variations, which refer to all
    // of them by id. Tree comes last because it judges links that only the full set of variations
    // establishes.
    void Products(const std::string& text) {
        pugi::xml_document document;
        if (!Parse(document, text, "product file")) {
            return;
        }
        const pugi::xml_node root = document.child("Root");
        if (!root) {
            Problem("product file: no Root");
            return;
        }
        Vocabulary(root.child("Layouts"), "Layout", layoutIds);
        Vocabulary(root.child("Colors"), "Color", colorIds);
        // Taken from the sets, so an id that occurs twice counts once; the duplicate itself shows
        // up as a problem.
        report.layouts = layoutIds.size();
        report.colors = colorIds.size();
        for (pugi::xml_node type : root.child("ProductTypes").children("ProductType")) {
            // Keeps the ids in document order and with duplicates, which the sorted set typeIds
            // cannot do.
            report.typeIds.push_back(type.attribute("id").value());
            Element(type, "type", typeIds);
        }
        for (pugi::xml_node family : root.child("ProductFamilies").children("Family")) {
            Element(family, "family", familyIds);
        }
        for (pugi::xml_node product : root.child("Products").children("Product")) {
            Element(product, "product", productIds);
            // Tests only that the element is there; an empty website element counts as well.
            if (product.child("website")) {
                ++report.productsWithWebsite;
            }
        }
        report.families = familyIds.size();
        report.products = productIds.size();
        for (pugi::xml_node variation : root.child("Variations").children("ProductVariation")) {
            Variation(variation);
        }
        Tree();
    }

private:
    // The distinct colours and layouts that the variations of one product use, gathered by
    // Variation and evaluated by Tree.
    struct Reach {
        std::set<std::string> colours;
        std::set<std::string> layouts;
    };

    // Returns false after recording the parser's description, and the caller must then leave the
    // document alone. Empty text fails too, since pugixml demands a document element.
    bool Parse(pugi::xml_document& document, const std::string& text, const char* what) {
        const pugi::xml_parse_result result = document.load_buffer(text.data(), text.size());
        if (!result) {
            Problem(std::string(what) + ": not XML: " + result.description());
        }
        return static_cast<bool>(result);
    }

    // Finds the Attributes child by its Type attribute. When there is none, the null node returned
    // has no children, so the caller's loop simply runs zero times after the problem is noted.
    pugi::xml_node Group(pugi::xml_node root, const char* type) {
        pugi::xml_node group = root.find_child_by_attribute("Attributes", "Type", type);
        if (!group) {
            Problem(std::string("no attribute group ") + type);
        }
        return group;
    }

    void Problem(const std::string& text) {
        if (report.problems.size() < kMostProblems) {
            report.problems.push_back(text);
        }
    }

    // Registers an attribute's index and name in its section; both must be new.
    long long Register(pugi::xml_node node, std::unordered_set<long long>& indexes,
                       std::unordered_set<std::string>& names) {
        const std::string name = node.attribute("Name").value();
        // A missing Idx reads as -1. Two such nodes in one section therefore also collide as
        // "index twice: -1".
        const long long index = node.attribute("Idx").as_llong(-1);
        if (!node.attribute("Idx") || !node.attribute("Name")) {
            Problem(std::string(node.name()) + " without Idx or Name: " + name);
        }
        if (!indexes.insert(index).second) {
            Problem(std::string(node.name()) + " index twice: " + std::to_string(index));
        }
        if (!names.insert(name).second) {
            Problem(std::string(node.name()) + " name twice: " + name);
        }
        // Resources splits composite lists at commas, so a composite called "Brick, red" would be
        // looked up as "Brick" and " red". Names holding "false" in any letter case clash with the
        // marker for "no name" that Named recognises.
        if (name.find(',') != std::string::npos || Lower(name).find("false") != std::string::npos) {
            Problem("attribute name that the product file cannot name: " + name);
        }
        return index;
    }

    // Each path is relative to the node, with slashes between the levels. Only the presence of the
    // element is tested, not its content.
    void Required(pugi::xml_node node, std::initializer_list<const char*> paths) {
        for (const char* path : paths) {
            if (!node.first_element_by_path(path)) {
                Problem(std::string(node.name()) + " " + node.attribute("Name").value() +
                        " lacks " + path);
            }
        }
    }

    // Registers a fill and sorts it by kind. What is stored here decides which fills surfaces,
    // materials and variations may refer to later.
    void Fill(pugi::xml_node fill) {
        const long long index = Register(fill, fillIndexes, fillNameSet);
        const std::string kind = fill.child_value("FillType");
        // Counts every kind text that occurs, including unknown or empty ones, because the
        // subscript creates the entry.
        ++report.fillsByKind[kind];
        const std::string name = fill.attribute("Name").value();
        Required(fill, {"Angle", "XSpace", "YSpace", "C1/X", "C1/Y", "C2/X", "C2/Y"});
        const std::string pattern = fill.child_value("Pattern");
        // The cast to unsigned char is needed because isxdigit has undefined behaviour for
        // negative values, which non-ASCII bytes can give where char is signed.
        if (pattern.size() != 16 || !std::all_of(pattern.begin(), pattern.end(), [](char c) {
                return std::isxdigit(static_cast<unsigned char>(c)) != 0;
            })) {
            Problem("fill " + name + ": pattern is not 16 hex digits: " + pattern);
        }
        // SolidFill is a valid kind but enters neither container. A reference to a solid fill by
        // index is thus reported by Reference, and one by name gets an empty kind from FillKind
        // and fails in Resources.
        if (kind == "SymbolFill" || kind == "VectorFill" || kind == "ImageFill") {
            loadedFillIndexes.insert(index);
            fillKinds[name] = kind;
        } else if (kind != "SolidFill") {
            Problem("fill " + name + " of unknown kind " + kind);
        }
        for (pugi::xml_node line : fill.child("VectorFillData").children("OffsetedFillLine")) {
            Required(line, {"Frequency", "Angle", "OffsetLine", "Offset/X", "Offset/Y"});
            // The lengths must come in pairs: none or four pass, three leave a remainder of 1 and
            // are reported.
            const auto parts = std::distance(line.children("LinePartLen").begin(),
                                             line.children("LinePartLen").end());
            if (parts % 2 != 0) {
                Problem("fill " + name + ": odd number of LinePartLen");
            }
        }
        for (pugi::xml_node line : fill.child("SymbolFillData").children("SFLine")) {
            Required(line, {"BeginCoord/X", "BeginCoord/Y", "EndCoord/X", "EndCoord/Y"});
        }
        if (kind == "ImageFill") {
            Required(fill, {"TextureName", "TextureStatus", "TextureXSize", "TextureYSize",
                            "TextureRotAng"});
        }
    }

    void Surface(pugi::xml_node surface) {
        Register(surface, surfaceIndexes, surfaceNames);
        ++report.surfaces;
        // One component is probed for each of the three colours, as a sample rather than a full
        // test of red, green and blue.
        Required(surface,
                 {"ImageAttributes/Type", "ImageAttributes/SurfaceColor/Red",
                  "ImageAttributes/SpecularColor/Green", "ImageAttributes/EmissionColor/Blue",
                  "FillColor", "TextStatus", "XSize", "YSize", "RotationAngle"});
        // The last argument is false, so this index is neither held against the short index limit
        // nor counted in largestShortReference.
        Reference(surface, "FillIndex", loadedFillIndexes, false);
    }

    void BuildingMaterial(pugi::xml_node material) {
        Register(material, materialIndexes, materialNames);
        ++report.buildingMaterials;
        Required(material, {"ID", "ConnPriority", "CutFillPen", "CutFillBackgroundPen",
                            "ThermalConductivity", "Density", "HeatCapacity"});
        Reference(material, "CutFill", loadedFillIndexes, true);
        // Despite its name, CutMaterial is looked up among the surfaces, not among the building
        // materials.
        Reference(material, "CutMaterial", surfaceIndexes, true);
    }

    void Composite(pugi::xml_node composite) {
        Register(composite, compositeIndexes, compositeNames);
        ++report.composites;
        const std::string name = composite.attribute("Name").value();
        std::size_t skins = 0;
        double thickness = 0;
        for (pugi::xml_node skin : composite.children("Skin")) {
            ++skins;
            Required(skin, {"EndFacePen", "FillThickness"});
            thickness += skin.child("FillThickness").text().as_double();
            Reference(skin, "BuildingMaterialIndex", materialIndexes, true);
        }
        const auto lines = static_cast<std::size_t>(std::distance(
            composite.children("SkinFaceLine").begin(), composite.children("SkinFaceLine").end()));
        // Skins and face lines alternate with a line on both outer sides, so 2 skins need 3 lines.
        // Zero skins are tested separately because 0 skins with 1 line would satisfy the equation.
        if (skins == 0 || lines != skins + 1) {
            Problem("composite " + name + ": " + std::to_string(skins) + " skins, " +
                    std::to_string(lines) + " skin lines");
        }
        // The tolerance absorbs rounding: 0.1 + 0.2 differs from 0.3 in floating point, yet by far
        // less than 1e-5. A missing TotalThickness reads as 0 and so fails as soon as the skins
        // add up to more than the tolerance.
        if (std::abs(composite.child("TotalThickness").text().as_double() - thickness) > 1e-5) {
            Problem("composite " + name + ": total thickness is not the sum of its skins");
        }
    }

    // Checks that a child element holds an index present in targets. With sixteenBit set, the
    // index must also stay within shortIndexLimit, whether or not it was found.
    void Reference(pugi::xml_node node, const char* child,
                   const std::unordered_set<long long>& targets, bool sixteenBit) {
        const pugi::xml_node value = node.child(child);
        const long long index = value.text().as_llong(-1);
        if (!value || targets.count(index) == 0) {
            // A composite's Skin may carry no Name of its own; the message then uses the parent's
            // name so the place can be found.
            const pugi::xml_node named = node.attribute("Name") ? node : node.parent();
            Problem(std::string(node.name()) + " of " + named.attribute("Name").value() + ": " +
                    child + " " + std::to_string(index) + " names nothing");
        }
        if (sixteenBit) {
            report.largestShortReference = std::max(report.largestShortReference, index);
            // The limit itself is allowed: with a limit of 32767, index 32767 passes and 32768 is
            // reported.
            if (index > shortIndexLimit) {
                Problem(std::string(child) + " " + std::to_string(index) + " exceeds 16 bits");
            }
        }
    }

    void Vocabulary(pugi::xml_node section, const char* element, std::set<std::string>& ids) {
        for (pugi::xml_node entry : section.children(element)) {
            const std::string id = entry.attribute("id").value();
            if (id.empty() || !entry.attribute("displayName")) {
                Problem(std::string(element) + " without id or displayName");
            }
            if (!ids.insert(id).second) {
                Problem(std::string("duplicate ") + element + " id " + id);
            }
        }
    }

    // Does the same id test as Vocabulary and also demands an icon. An empty id is inserted like
    // any other, so a second empty one is reported as a duplicate too.
    void Element(pugi::xml_node element, const char* what, std::set<std::string>& ids) {
        const std::string id = element.attribute("id").value();
        if (id.empty() || !element.attribute("displayName")) {
            Problem(std::string(what) + " without id or displayName");
        }
        if (!ids.insert(id).second) {
            Problem(std::string("duplicate ") + what + " id " + id);
        }
        Icon(element.attribute("icon").value(), what, id);
    }

    void Icon(const std::string& file, const char* what, const std::string& id) {
        if (file.empty()) {
            Problem(std::string(what) + " " + id + " has no icon");
        } else {
            // Collects the file name only; whether such a file exists is not tested here.
            report.iconFiles.insert(file);
        }
    }

    void Variation(pugi::xml_node variation) {
        ++report.variations;
        const std::string id = variation.attribute("variation_ID").value();
        // The short circuit keeps an empty id out of the set, so it is reported once, as empty.
        if (id.empty() || !variationIds.insert(id).second) {
            Problem("variation id empty or twice: " + id);
        }
        const std::string type = variation.attribute("type_ID").value();
        const std::string family = variation.attribute("family_ID").value();
        const std::string product = variation.attribute("product_ID").value();
        if (typeIds.count(type) == 0 || familyIds.count(family) == 0 ||
            productIds.count(product) == 0) {
            Problem("variation " + id + " names an unknown type, family or product");
        }
        // Links are stored even if an id is unknown. Tree walks the declared families and products
        // only, so an undeclared family or product is not judged again there.
        familyTypes[family].insert(type);
        productFamilies[product].insert(family);
        Icon(variation.child_value("variation_icon"), "variation", id);
        const std::string colour = variation.child_value("color_ID");
        const std::string layout = variation.child_value("layout_ID");
        if (colorIds.count(colour) == 0 || layoutIds.count(layout) == 0) {
            Problem("variation " + id + ": unknown colour or layout " + colour + "/" + layout);
        }
        productReach[product].colours.insert(colour);
        productReach[product].layouts.insert(layout);
        if (!variation.child("thickness") || !variation.child("variation_tooltip")) {
            Problem("variation " + id + " lacks thickness or tooltip");
        }
        // Usages must run first, as its result decides whether Resources insists on a library
        // part.
        const bool objectLike = Usages(variation.child("ElementUsages"), id);
        Resources(variation.child("AttributeResources"), id, objectLike);
    }

    // Returns whether the variation can become an object or a skylight.
    bool Usages(pugi::xml_node usages, const std::string& id) {
        std::size_t enabled = 0;
        for (std::size_t i = 0; i < brenk::kVariationUsageTokens.size(); ++i) {
            // The temporary string supplies the terminating null that a C string needs, and it
            // lives until the whole condition has been evaluated, so the pointer stays valid
            // during the call.
            if (Switch(usages, std::string(brenk::kVariationUsageTokens[i]).c_str(), id)) {
                ++report.usageCounts[i];
                ++enabled;
            }
        }
        if (enabled == 0) {
            Problem("variation " + id + " has no usage");
        }
        if (enabled > 1) {
            ++report.variationsWithSeveralUsages;
        }
        const bool bitmap = Switch(usages, "bitmap2DEnabled", id);
        const bool empty = Switch(usages, "empty2DEnabled", id);
        // Packs two switches into an index from 0 to 3: bitmap alone gives 2, empty alone 1, both
        // 3, neither 0.
        ++report.switchCombinations[(bitmap ? 2 : 0) + (empty ? 1 : 0)];
        return Switch(usages, "object", id) || Switch(usages, "skylight", id);
    }

    // Accepts exactly "true" or "false" in lower case. A missing attribute reads as empty text,
    // which is reported and then treated as off.
    bool Switch(pugi::xml_node usages, const char* name, const std::string& id) {
        const std::string_view value = usages.attribute(name).value();
        if (value != "true" && value != "false") {
            Problem("variation " + id + ": switch " + name + " is neither true nor false");
        }
        return value == "true";
    }

    // Resolves the names a variation uses against the names registered by the attribute pass. An
    // empty result from Named means that no such resource is wanted, so its lookup is skipped.
    void Resources(pugi::xml_node resources, const std::string& id, bool objectLike) {
        if (!resources) {
            Problem("variation " + id + " has no AttributeResources");
            return;
        }
        const std::string gsm = resources.child_value("gsmObject");
        if (gsm != "false") {
            report.libraryParts.insert(gsm);
        } else if (objectLike) {
            Problem("variation " + id + " is an object without library part");
        }
        const std::string fill = Named(resources, "fill2d", id);
        // An unknown fill has an empty kind, so this one test catches both a missing fill and one
        // of the wrong kind.
        if (!fill.empty() && FillKind(fill) != "SymbolFill" && FillKind(fill) != "VectorFill") {
            Problem("variation " + id + ": fill2d is no vector or symbol fill: " + fill);
        }
        const std::string bitmap = Named(resources, "bitmap2d", id);
        if (!bitmap.empty() && FillKind(bitmap) != "ImageFill") {
            Problem("variation " + id + ": bitmap2d is no image fill: " + bitmap);
        }
        const std::string surface = Named(resources, "surfaceMaterial", id);
        if (!surface.empty() && surfaceNames.count(surface) == 0) {
            Problem("variation " + id + ": no surface " + surface);
        }
        if (!surface.empty() && fill.empty()) {
            Problem("variation " + id + ": surface material without 2D fill");
        }
        const std::string material = Named(resources, "buildingMaterial", id);
        if (!material.empty() && materialNames.count(material) == 0) {
            Problem("variation " + id + ": no building material " + material);
        }
        const std::string composites = Named(resources, "composite", id);
        std::size_t count = 0;
        std::stringstream list(composites);
        // Names are taken exactly as they stand between commas, without trimming: "A,B" gives "A"
        // and "B" and a count of 2, while "A, B" looks up " B" with its space.
        for (std::string name; !composites.empty() && std::getline(list, name, ',');) {
            ++count;
            if (compositeNames.count(name) == 0) {
                Problem("variation " + id + ": no composite " + name);
            }
        }
        if (count > 1) {
            ++report.variationsWithSeveralComposites;
        }
    }

    // The name a resource child gives; empty for "false". Any other text holding "false" would
    // be read as no name at all by the catalogue, so it is a problem.
    std::string Named(pugi::xml_node resources, const char* child, const std::string& id) {
        if (!resources.child(child)) {
            Problem("variation " + id + " lacks " + child);
        }
        const std::string value = resources.child_value(child);
        if (value == "false") {
            return {};
        }
        // A missing child also ends up here with empty text, so it yields two problems. Text such
        // as "False" is reported as unusable but still returned, and the caller looks it up as a
        // name.
        if (value.empty() || Lower(value).find("false") != std::string::npos) {
            Problem("variation " + id + ": unusable " + child + " text '" + value + "'");
        }
        return value;
    }

    // Gives empty text for names that are not in fillKinds, which includes solid fills.
    std::string FillKind(const std::string& name) const {
        const auto found = fillKinds.find(name);
        return found == fillKinds.end() ? std::string() : found->second;
    }

    // Requires each family to lie under exactly one type and each product under exactly one
    // family, judged by the variations. The subscripts create empty sets for ids without
    // variations, so an unused family is reported as under 0 types.
    void Tree() {
        for (const std::string& family : familyIds) {
            for (const std::string& type : familyTypes[family]) {
                // Each family adds one per distinct type, however many variations link the two.
                ++report.familiesPerType[type];
            }
            if (familyTypes[family].size() != 1) {
                Problem("family " + family + " is under " +
                        std::to_string(familyTypes[family].size()) + " types");
            }
        }
        for (const std::string& product : productIds) {
            if (productFamilies[product].size() != 1) {
                Problem("product " + product + " is under " +
                        std::to_string(productFamilies[product].size()) + " families");
            }
            const Reach& reach = productReach[product];
            // Both must vary: 3 colours with 1 layout do not count, 2 colours with 2 layouts do,
            // even if only two of the four combinations occur.
            if (reach.colours.size() > 1 && reach.layouts.size() > 1) {
                ++report.productsVaryingInColourAndLayout;
            }
        }
    }

    static std::string Lower(std::string text) {
        // The lambda takes an unsigned char because tolower, like isxdigit, is undefined for
        // negative values other than EOF.
        std::transform(text.begin(), text.end(), text.begin(),
                       [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
        return text;
    }

    CatalogueReport& report;
    long long shortIndexLimit;

    std::unordered_set<long long> fillIndexes;
    // The subset of fillIndexes that other attributes may refer to; fillIndexes itself serves only
    // to detect duplicates.
    std::unordered_set<long long> loadedFillIndexes;
    std::unordered_set<long long> surfaceIndexes;
    std::unordered_set<long long> materialIndexes;
    std::unordered_set<long long> compositeIndexes;
    std::unordered_set<std::string> fillNameSet;
    std::unordered_map<std::string, std::string> fillKinds;
    std::unordered_set<std::string> surfaceNames;
    std::unordered_set<std::string> materialNames;
    std::unordered_set<std::string> compositeNames;

    // Ordered sets make Tree visit ids in sorted order, so its problems come out in the same
    // sequence on each run.
    std::set<std::string> layoutIds;
    std::set<std::string> colorIds;
    std::set<std::string> typeIds;
    std::set<std::string> familyIds;
    std::set<std::string> productIds;
    std::unordered_set<std::string> variationIds;
    std::map<std::string, std::set<std::string>> familyTypes;
    std::map<std::string, std::set<std::string>> productFamilies;
    std::map<std::string, Reach> productReach;
};

}  // namespace

// Failures are reported only through the problems in the returned report. If the attribute text
// cannot be parsed, the products are still checked against empty name sets, so the many unresolved
// names that follow stem from that first problem.
CatalogueReport CheckCatalogue(const std::string& attributeXml, const std::string& productXml,
                               long long shortIndexLimit) {
    CatalogueReport report;
    Checker checker(report, shortIndexLimit);
    checker.Attributes(attributeXml);
    checker.Products(productXml);
    return report;
}

}  // namespace bpm::testing
