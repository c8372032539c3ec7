/*
 * Prints a variation's thickness, attribute names and colour name; an unresolved colour leaves
 * nothing after its label.
 */
#include "catalogue/ProductVariation.hpp"

#include "support/TextConversion.hpp"

namespace brenk {

std::ostream& ProductVariation::Print(std::ostream& stream) const {
    return stream << "Thickness: " << thickness << " Att Ids: " << attributeIds
                  << " Color: " << valkor::ToUtf8(color.name);
}

}  // namespace brenk
