#pragma once

#include <memory>
#include <vector>

#include "catalogue/Product.hpp"
#include "controller/VariatonFilter.hpp"

namespace brenk {

// The colour pop-up of a product: the neutral filter first, then one filter per colour
// identifier among the product's variations (an empty identifier included), named after the
// first variation with it, in no particular order. Never empty.
std::vector<std::shared_ptr<VariatonFilter>> CreateColorFilters(const Product& product);

// The same for the layouts.
std::vector<std::shared_ptr<VariatonFilter>> CreateLayoutFilters(const Product& product);

}  // namespace brenk
