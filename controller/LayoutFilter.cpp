/*
 * Compares through the variation's layout pointer, which must be set; the names play no part.
 */
#include "controller/LayoutFilter.hpp"

namespace brenk {

std::wstring LayoutFilter::GetName() const {
    return layout.name;
}

bool LayoutFilter::Matches(const ProductVariation& variation) const {
    return variation.layout->id == layout.id;
}

}  // namespace brenk
