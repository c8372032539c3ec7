#pragma once

#include <pugixml.hpp>
#include <vector>

namespace brenk::validate {

// The elements of the product file that the loader reads, each list in the loader's order, so
// that position i of a list is element i of the loaded catalogue's list of that kind.
struct ProductElements {
    pugi::xml_node root;
    std::vector<pugi::xml_node> layouts;
    std::vector<pugi::xml_node> colors;
    std::vector<pugi::xml_node> types;
    std::vector<pugi::xml_node> families;
    std::vector<pugi::xml_node> products;
    std::vector<pugi::xml_node> variations;
};

// A Fill element with the kinds the loader reads it as (a Fill with several FillType texts is
// read once per kind).
struct FillElement {
    pugi::xml_node node;
    bool symbol = false;
    bool vector = false;
    bool image = false;
};

// The attribute elements that the loader reads, each list in document order: the fills of the
// first fill group that have a kind, and the surfaces, building materials and composites of the
// first group of each.
struct AttributeElements {
    pugi::xml_node root;  // RegisteredAttributes
    std::vector<FillElement> fills;
    std::vector<pugi::xml_node> surfaces;
    std::vector<pugi::xml_node> buildingMaterials;
    std::vector<pugi::xml_node> composites;
};

// Both are empty for a document without the loader's root element.
ProductElements IndexProductFile(const pugi::xml_document& document);
AttributeElements IndexAttributeFile(const pugi::xml_document& document);

}  // namespace brenk::validate
