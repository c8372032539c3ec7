/*
 * Builds the four attribute lists of a database from the XML groups of an attribute file and
 * answers look-ups by name in them. The reading constructor finds each group by its Type, has the
 * context turn its elements into attributes, and wraps each finished vector in a
 * NamedAttributeList, which indexes the names. When the context carries an AttributePlaces, the
 * source elements are appended to its tables in the order of the attributes, so a position means
 * the same attribute in both as long as the tables start empty.
 */
#include "attributes/AttributeDatabase.hpp"

#include <utility>

#include "attributes/ACAttributeImportContext.hpp"

namespace valkor::ac {

namespace {

// The fill elements of a group sorted by kind, each in document order, exactly as the queries
// "Fill[FillType/text()='SymbolFill']" (and so on) select them: a Fill belongs to a kind when any
// text node of any FillType child equals the kind's name, so one Fill may be in several lists and
// a Fill of another kind is in none. One pass instead of three XPath evaluations.
struct FillElements {
    std::vector<pugi::xml_node> symbol;
    std::vector<pugi::xml_node> vector;
    std::vector<pugi::xml_node> image;
};

FillElements SortFills(const pugi::xml_node& group) {
    FillElements sorted;
    for (const pugi::xml_node fill : group.children("Fill")) {
        // The flags gather over all text nodes before anything is pushed, so a Fill that states
        // the same kind twice is still listed once.
        bool symbol = false;
        bool vector = false;
        bool image = false;
        for (const pugi::xml_node type : fill.children("FillType")) {
            for (const pugi::xml_node text : type.children()) {
                // Only plain text and CDATA count, as with text() in XPath; comments and nested
                // elements are passed over.
                if (text.type() != pugi::node_pcdata && text.type() != pugi::node_cdata) {
                    continue;
                }
                const std::string_view value = text.value();
                // The whole node value must match, so "SymbolFill " with a trailing blank selects
                // nothing.
                symbol = symbol || value == "SymbolFill";
                vector = vector || value == "VectorFill";
                image = image || value == "ImageFill";
            }
        }
        if (symbol) {
            sorted.symbol.push_back(fill);
        }
        if (vector) {
            sorted.vector.push_back(fill);
        }
        if (image) {
            sorted.image.push_back(fill);
        }
    }
    return sorted;
}

template <class T, class Base>
void ImportAll(ACAttributeImportContext& context, const std::vector<pugi::xml_node>& elements,
               std::vector<std::shared_ptr<Base>>& into) {
    for (const pugi::xml_node& element : elements) {
        into.push_back(context.template ImportElement<T>(element));
    }
}

std::vector<std::shared_ptr<FillAttribute>> ReadFills(ACAttributeImportContext& context,
                                                      const pugi::xml_node& group) {
    const FillElements sorted = SortFills(group);
    if (AttributePlaces* places = context.Places()) {
        // This order must stay that of the ImportAll calls below. With 2 symbol, 1 vector and 3
        // image fills, the image fills start at index 3 in both lists.
        for (const auto* kind : {&sorted.symbol, &sorted.vector, &sorted.image}) {
            places->fills.insert(places->fills.end(), kind->begin(), kind->end());
        }
    }
    std::vector<std::shared_ptr<FillAttribute>> fills;
    fills.reserve(sorted.symbol.size() + sorted.vector.size() + sorted.image.size());
    ImportAll<SymbolFillAttribute>(context, sorted.symbol, fills);
    ImportAll<VectorFillAttribute>(context, sorted.vector, fills);
    ImportAll<ImageFillAttribute>(context, sorted.image, fills);
    return fills;
}

template <class T>
std::vector<std::shared_ptr<T>> ReadElements(ACAttributeImportContext& context,
                                             const pugi::xml_node& group, const char* name,
                                             std::vector<pugi::xml_node> AttributePlaces::*table) {
    std::vector<pugi::xml_node>* places =
        context.Places() != nullptr ? &(context.Places()->*table) : nullptr;
    std::vector<std::shared_ptr<T>> attributes;
    for (const pugi::xml_node element : group.children(name)) {
        attributes.push_back(context.ImportElement<T>(element));
        // Recorded only after the import returned, so an element whose import throws leaves no
        // entry.
        if (places != nullptr) {
            places->push_back(element);
        }
    }
    return attributes;
}

// The first group of a type; a missing one reads as an empty group.
pugi::xml_node Group(const pugi::xml_node& registeredAttributes, const char* query) {
    // Without a match, select_node yields an empty result whose node is a null handle, and
    // children() of that iterates over nothing, so the readers need no check. A second group of
    // the same Type is ignored.
    return registeredAttributes.select_node(query).node();
}

}  // namespace

AttributeDatabase::AttributeDatabase(ACAttributeImportContext& context,
                                     const pugi::xml_node& registeredAttributes) {
    // The order of the groups is the order in which references can resolve.
    fills = NamedAttributeList<FillAttribute>(
        ReadFills(context, Group(registeredAttributes, "Attributes[@Type='Fill Types']")));
    // A surface holds a pointer to a fill, so the fills must have been read by now.
    surfaceMaterials =
        NamedAttributeList<SurfaceMaterialAttribute>(ReadElements<SurfaceMaterialAttribute>(
            context, Group(registeredAttributes, "Attributes[@Type='Surfaces']"), "Material",
            &AttributePlaces::surfaceMaterials));
    // Building materials point to both a cut fill and a cut surface, hence their place after those
    // two groups.
    buildingMaterials =
        NamedAttributeList<BuildingMaterialAttribute>(ReadElements<BuildingMaterialAttribute>(
            context, Group(registeredAttributes, "Attributes[@Type='Building Materials']"),
            "BuildingMaterial", &AttributePlaces::buildingMaterials));
    // Last, because each skin of a composite refers to a building material.
    composites = NamedAttributeList<CompositeAttribute>(ReadElements<CompositeAttribute>(
        context, Group(registeredAttributes, "Attributes[@Type='Composite Structures']"),
        "CompositeWall", &AttributePlaces::composites));
}

AttributeDatabase::AttributeDatabase(
    std::vector<std::shared_ptr<FillAttribute>> fills,
    std::vector<std::shared_ptr<SurfaceMaterialAttribute>> surfaceMaterials,
    std::vector<std::shared_ptr<BuildingMaterialAttribute>> buildingMaterials,
    std::vector<std::shared_ptr<CompositeAttribute>> composites)
    : fills(std::move(fills)),
      surfaceMaterials(std::move(surfaceMaterials)),
      buildingMaterials(std::move(buildingMaterials)),
      composites(std::move(composites)) {}

// When a symbol fill and a vector fill share a name, the symbol fill is found, since it stands
// earlier in the list.
std::shared_ptr<FillAttribute> AttributeDatabase::FindFill(const std::wstring& name) const {
    return fills.Find(name);
}

std::shared_ptr<SurfaceMaterialAttribute> AttributeDatabase::FindSurfaceMaterial(
    const std::wstring& name) const {
    return surfaceMaterials.Find(name);
}

std::shared_ptr<BuildingMaterialAttribute> AttributeDatabase::FindBuildingMaterial(
    const std::wstring& name) const {
    return buildingMaterials.Find(name);
}

// The result shares ownership, so it stays valid after the database is gone, unlike the pointer
// from CompositeEntry.
std::shared_ptr<CompositeAttribute> AttributeDatabase::FindComposite(
    const std::wstring& name) const {
    return composites.Find(name);
}

}  // namespace valkor::ac
