/*
 * Dispatches a building material to its visitor overload and prints a summary; the fill, pens, cut
 * material and physical values are left out.
 */
#include "attributes/BuildingMaterialAttribute.hpp"

#include "attributes/AttributeVisitor.hpp"
#include "support/TextConversion.hpp"

namespace valkor::ac {

void BuildingMaterialAttribute::Accept(AttributeVisitor& visitor) {
    // The inherited using-declaration makes this pointer a BuildingMaterialAttribute, which
    // selects the matching Visit.
    visitor.Visit(shared_from_this());
}

std::ostream& BuildingMaterialAttribute::Print(std::ostream& stream) const {
    Attribute::Print(stream);
    stream << "ID: " << ToUtf8(id) << std::endl;
    stream << "Manufacturer: " << ToUtf8(manufacturer) << std::endl;
    stream << "Description: " << ToUtf8(description) << std::endl;
    return stream << "ConnectionPriority: " << connectionPriority << std::endl;
}

}  // namespace valkor::ac
