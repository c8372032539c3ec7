/*
 * Reports attributes that share an Idx or a name within their kind, and references the loader
 * could not resolve. Each kind has its own register of keys and names, filled in document order,
 * so the line quoted for a duplicate depends on what was read before it. The unresolved references
 * arrive ready in the elements and are only put into words here.
 */
#include "tools/brenk_pm/validate/AttributeReferenceChecks.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "support/NumberText.hpp"
#include "support/XmlQuery.hpp"

namespace brenk::validate {

namespace {

using valkor::importers::ParseNumber;

// The registry key of an attribute as the loader reads it.
std::int32_t KeyOf(const pugi::xml_node& element) {
    // pugixml returns an empty string for a missing attribute, so ParseNumber never receives a
    // null pointer.
    return ParseNumber<std::int32_t>(element.attribute("Idx").value());
}

// One kind of attribute: the keys and names given under it.
class Kind {
public:
    explicit Kind(const char* plural) : plural(plural) {}

    // Registers every element, reporting an Idx or a name given before within the kind.
    void Register(const std::vector<pugi::xml_node>& elements, const DataFile& file,
                  ProblemList& problems) {
        for (const pugi::xml_node& element : elements) {
            const std::string_view name = element.attribute("Name").value();
            const std::int32_t key = KeyOf(element);
            // `emplace` leaves an existing entry alone and returns it, which gives the message the
            // line of the earlier element.
            if (const auto [first, added] = keys.emplace(key, element); !added) {
                problems.Error(ProblemKind::Duplicate, file.At(element),
                               "Idx " + std::to_string(key) + " is given twice among the " +
                                   plural + " (also at line " +
                                   std::to_string(file.At(first->second).line) +
                                   "); references to it find the one read last",
                               {std::string(name), std::to_string(key)});
                first->second = element;
            }
            // Elements without a name are not duplicates of each other; their Idx has been
            // registered all the same.
            if (name.empty()) {
                continue;
            }
            // Here the first element stays in the map, as look-ups find the first: a third equal
            // name is again reported with the line of the first.
            if (const auto [first, added] = names.emplace(name, element); !added) {
                problems.Error(ProblemKind::Duplicate, file.At(element),
                               "the name is given twice among the " + std::string(plural) +
                                   " (also at line " + std::to_string(file.At(first->second).line) +
                                   "); look-ups find only the first, and the host keeps one "
                                   "attribute per name",
                               {std::string(name)});
            }
        }
    }

private:
    const char* plural;
    std::unordered_map<std::int32_t, pugi::xml_node> keys;
    // The keys are views into the text of the XML document, which must stay loaded and unchanged
    // while this object is used.
    std::unordered_map<std::string_view, pugi::xml_node> names;
};

// What a reference's field names, as its message says it.
const char* TargetOf(std::string_view field) {
    if (field == "CutMaterial") {
        return "surface material";
    }
    if (field == "Skin/BuildingMaterialIndex") {
        return "building material";
    }
    // Covers every field not named above, so a reference to a further kind needs its own test
    // before this line.
    return "fill";
}

// Register works on plain nodes, while fills come wrapped with further data; the order is kept,
// which the choice of first and last depends on.
std::vector<pugi::xml_node> FillNodes(const std::vector<FillElement>& fills) {
    std::vector<pugi::xml_node> nodes;
    nodes.reserve(fills.size());
    for (const FillElement& fill : fills) {
        nodes.push_back(fill.node);
    }
    return nodes;
}

}  // namespace

void CheckAttributeReferences(const DataFile& file, const AttributeElements& elements,
                              ProblemList& problems) {
    // Separate registers, so a fill and a composite may share an Idx or a name without a message.
    Kind fills("fills");
    Kind surfaces("surface materials");
    Kind buildingMaterials("building materials");
    Kind composites("composites");
    fills.Register(FillNodes(elements.fills), file, problems);
    surfaces.Register(elements.surfaces, file, problems);
    buildingMaterials.Register(elements.buildingMaterials, file, problems);
    composites.Register(elements.composites, file, problems);

    for (const valkor::LoadProblem* reference : elements.unresolved) {
        // The second id is printed as the value that names nothing; `at` throws std::out_of_range
        // if a problem carries fewer than two.
        problems.Error(ProblemKind::Reference, file.At(reference->element),
                       std::string(reference->field) + " " + reference->ids.at(1) + " names no " +
                           TargetOf(reference->field) + "; the add-on leaves the reference empty",
                       reference->ids);
    }
}

}  // namespace brenk::validate
