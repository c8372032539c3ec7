/*
 * Copies and prints variations. The copy operations are written out because tooltip is a reference
 * to the object's own name: a generated copy constructor would bind it to the other object's name,
 * and a generated assignment would be deleted.
 */
#include "catalogue/ProductVariation.hpp"

#include "support/TextConversion.hpp"

namespace brenk {

ProductVariation::ProductVariation(const ProductVariation& other)
    : ProductDBElement(other),
      valkor::HasParent<Product>(other),
      usages(other.usages),
      thickness(other.thickness),
      attributeIds(other.attributeIds),
      color(other.color),
      layout(other.layout),
      bitmap2DEnabled(other.bitmap2DEnabled),
      empty2DEnabled(other.empty2DEnabled) {}

ProductVariation& ProductVariation::operator=(const ProductVariation& other) {
    // Assigning to itself has nothing to copy; tooltip needs no line, as it follows the name the
    // base assignment sets.
    if (this != &other) {
        ProductDBElement::operator=(other);
        valkor::HasParent<Product>::operator=(other);
        usages = other.usages;
        thickness = other.thickness;
        attributeIds = other.attributeIds;
        color = other.color;
        layout = other.layout;
        bitmap2DEnabled = other.bitmap2DEnabled;
        empty2DEnabled = other.empty2DEnabled;
    }
    return *this;
}

std::ostream& ProductVariation::Print(std::ostream& stream) const {
    // An unresolved colour reads as the static empty pair, so the arrow is valid without a null
    // test.
    return stream << "Thickness: " << thickness << " Att Ids: " << attributeIds
                  << " Color: " << valkor::ToUtf8(color->name);
}

}  // namespace brenk
