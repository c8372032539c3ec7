/*
 * Collects from the two parsed data files the XML elements that correspond to what the loaders
 * read. The product file's sections are walked by name, the attribute file's groups are picked by
 * their Type, and fills are also sorted by kind. The lists hold node handles and not copies, so
 * the document has to outlive them.
 */
#include "tools/brenk_pm/validate/CatalogueElements.hpp"

#include <string_view>

#include "support/XmlQuery.hpp"

namespace brenk::validate {

namespace {

// Every `item` of every `section` child of the root, as the product loader walks them.
std::vector<pugi::xml_node> Items(const pugi::xml_node& root, const char* section,
                                  const char* item) {
    std::vector<pugi::xml_node> items;
    // Sections of the same name are joined into one list: with 3 items in the first and 2 in the
    // second, the second section's items stand at positions 3 and 4.
    for (pugi::xml_node group = root.child(section); group; group = group.next_sibling(section)) {
        for (pugi::xml_node node = group.child(item); node; node = node.next_sibling(item)) {
            items.push_back(node);
        }
    }
    return items;
}

// A Fill is of a kind when any text of any of its FillType children names the kind.
FillElement KindsOf(const pugi::xml_node& fill) {
    FillElement element{fill};
    for (const pugi::xml_node type : fill.children("FillType")) {
        for (const pugi::xml_node text : type.children()) {
            // Comments and child elements are skipped. Each remaining piece of text is compared
            // alone and exactly, so "SymbolFill" with a blank before it names no kind.
            if (text.type() != pugi::node_pcdata && text.type() != pugi::node_cdata) {
                continue;
            }
            const std::string_view value = text.value();
            // A kind once found stays set, whatever the later texts say.
            element.symbol = element.symbol || value == "SymbolFill";
            element.vector = element.vector || value == "VectorFill";
            element.image = element.image || value == "ImageFill";
        }
    }
    return element;
}

// An empty group, as from a query that found nothing, gives an empty list.
std::vector<pugi::xml_node> Children(const pugi::xml_node& group, const char* name) {
    std::vector<pugi::xml_node> children;
    for (const pugi::xml_node child : group.children(name)) {
        children.push_back(child);
    }
    return children;
}

}  // namespace

ProductElements IndexProductFile(const pugi::xml_document& document) {
    ProductElements elements;
    elements.root = valkor::importers::detail::SelectFirst(document, "Root").node();
    if (!elements.root) {
        return elements;
    }
    elements.layouts = Items(elements.root, "Layouts", "Layout");
    elements.colors = Items(elements.root, "Colors", "Color");
    elements.types = Items(elements.root, "ProductTypes", "ProductType");
    elements.families = Items(elements.root, "ProductFamilies", "Family");
    elements.products = Items(elements.root, "Products", "Product");
    elements.variations = Items(elements.root, "Variations", "ProductVariation");
    return elements;
}

AttributeElements IndexAttributeFile(const pugi::xml_document& document) {
    AttributeElements elements;
    elements.root =
        valkor::importers::detail::SelectFirst(document, "AttributeFile/RegisteredAttributes")
            .node();
    if (!elements.root) {
        return elements;
    }
    // Takes only the first group that matches, so a second group of the same Type adds nothing,
    // unlike the repeated sections of the product file.
    const auto group = [&](const char* query) { return elements.root.select_node(query).node(); };
    for (const pugi::xml_node fill : group("Attributes[@Type='Fill Types']").children("Fill")) {
        FillElement element = KindsOf(fill);
        // A fill without a known kind is left out, so positions in this list can differ from those
        // among the Fill elements: if the second of three has no kind, the third stands at 1.
        if (element.symbol || element.vector || element.image) {
            elements.fills.push_back(element);
        }
    }
    elements.surfaces = Children(group("Attributes[@Type='Surfaces']"), "Material");
    elements.buildingMaterials =
        Children(group("Attributes[@Type='Building Materials']"), "BuildingMaterial");
    elements.composites =
        Children(group("Attributes[@Type='Composite Structures']"), "CompositeWall");
    return elements;
}

}  // namespace brenk::validate
