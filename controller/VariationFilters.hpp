#pragma once

#include <memory>
#include <vector>

#include "catalogue/IdNamePair.hpp"
#include "catalogue/Product.hpp"
#include "controller/VariatonFilter.hpp"

namespace brenk {

// The colour pop-up of a product: the neutral filter first, then one filter per colour
// identifier among the product's variations (an empty identifier included), named after the
// first variation with it. The colours come in the order of `order` (the catalogue's list of
// colours), the ones it lacks after them in the order the variations first name them. Never
// empty.
std::vector<std::shared_ptr<VariatonFilter>> CreateColorFilters(
    const Product& product, const std::vector<IdNamePair>& order);
// The same in the order the variations first name them.
std::vector<std::shared_ptr<VariatonFilter>> CreateColorFilters(const Product& product);

// The same for the layouts.
std::vector<std::shared_ptr<VariatonFilter>> CreateLayoutFilters(
    const Product& product, const std::vector<IdNamePair>& order);
std::vector<std::shared_ptr<VariatonFilter>> CreateLayoutFilters(const Product& product);

}  // namespace brenk
