#pragma once

#include <string>
#include <utility>
#include <vector>

#include "catalogue_diff/CatalogueChange.hpp"

namespace brenk {
class CatalogueStartup;
class ProductVariation;
}  // namespace brenk

namespace brenk::catalogue_diff {

// The figures a create of the variation would give its elements (such as the U-value of its
// wall), each by the name a field of the comparison takes, with its value (null: the figure
// cannot be told for this variation). The variation belongs to `catalogue`.
std::vector<std::pair<std::string, Json>> VariationFigures(const CatalogueStartup& catalogue,
                                                           const ProductVariation& variation);

}  // namespace brenk::catalogue_diff
