/*
 * Compares through the variation's colour pointer, which must be set; the names play no part.
 */
#include "controller/ColorFilter.hpp"

namespace brenk {

std::wstring ColorFilter::GetName() const {
    return color.name;
}

bool ColorFilter::Matches(const ProductVariation& variation) const {
    return variation.color->id == color.id;
}

}  // namespace brenk
