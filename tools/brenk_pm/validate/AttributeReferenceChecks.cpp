#include "tools/brenk_pm/validate/AttributeReferenceChecks.hpp"

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "support/NumberText.hpp"
#include "support/XmlQuery.hpp"

namespace brenk::validate {

namespace {

using valkor::importers::ParseNumber;

// The registry key of an attribute as the loader reads it.
std::int32_t KeyOf(const pugi::xml_node& element) {
    return ParseNumber<std::int32_t>(element.attribute("Idx").value());
}

template <class T>
T ValueOf(const pugi::xml_node& node) {
    return ParseNumber<T>(valkor::importers::detail::NodeText(pugi::xpath_node(node)));
}

// One kind of attribute as references see it: the keys registered under it.
class Kind {
public:
    Kind(const char* plural, const char* singular) : plural(plural), singular(singular) {}

    // Registers every element, reporting an Idx or a name given before within the kind.
    void Register(const std::vector<pugi::xml_node>& elements, const DataFile& file,
                  ProblemList& problems) {
        for (const pugi::xml_node& element : elements) {
            const std::string_view name = element.attribute("Name").value();
            const std::int32_t key = KeyOf(element);
            if (const auto [first, added] = keys.emplace(key, element); !added) {
                problems.Error(ProblemKind::Duplicate, file.At(element),
                               "Idx " + std::to_string(key) + " is given twice among the " +
                                   plural + " (also at line " +
                                   std::to_string(file.At(first->second).line) +
                                   "); references to it find the one read last",
                               {std::string(name), std::to_string(key)});
                first->second = element;
            }
            if (name.empty()) {
                continue;
            }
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

    bool Holds(std::int32_t key) const { return keys.count(key) != 0; }
    const char* Singular() const { return singular; }

private:
    const char* plural;
    const char* singular;
    std::unordered_map<std::int32_t, pugi::xml_node> keys;
    std::unordered_map<std::string_view, pugi::xml_node> names;
};

// An index below 1 names no attribute on purpose, unless the file gives one that index.
template <class T>
void CheckReference(const pugi::xml_node& owner, const pugi::xml_node& reference, const char* field,
                    const Kind& target, const DataFile& file, ProblemList& problems) {
    if (!reference) {
        return;
    }
    const T key = ValueOf<T>(reference);
    if (key < 1 || target.Holds(key)) {
        return;
    }
    problems.Error(ProblemKind::Reference, file.At(reference),
                   std::string(field) + " " + std::to_string(key) + " names no " +
                       target.Singular() + "; the add-on leaves the reference empty",
                   {owner.attribute("Name").value(), std::to_string(key)});
}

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
    Kind fills("fills", "fill");
    Kind surfaces("surface materials", "surface material");
    Kind buildingMaterials("building materials", "building material");
    Kind composites("composites", "composite");
    fills.Register(FillNodes(elements.fills), file, problems);
    surfaces.Register(elements.surfaces, file, problems);
    buildingMaterials.Register(elements.buildingMaterials, file, problems);
    composites.Register(elements.composites, file, problems);

    // Every section is read before the ones that refer to it, so a reference resolves exactly
    // when the file gives its kind that index anywhere.
    for (const pugi::xml_node& surface : elements.surfaces) {
        CheckReference<std::int32_t>(surface, surface.child("FillIndex"), "FillIndex", fills, file,
                                     problems);
    }
    for (const pugi::xml_node& material : elements.buildingMaterials) {
        CheckReference<std::int16_t>(material, material.child("CutFill"), "CutFill", fills, file,
                                     problems);
        CheckReference<std::int16_t>(material, material.child("CutMaterial"), "CutMaterial",
                                     surfaces, file, problems);
    }
    for (const pugi::xml_node& composite : elements.composites) {
        for (const pugi::xml_node skin : composite.children("Skin")) {
            CheckReference<std::int16_t>(composite, skin.child("BuildingMaterialIndex"),
                                         "Skin/BuildingMaterialIndex", buildingMaterials, file,
                                         problems);
        }
    }
}

}  // namespace brenk::validate
