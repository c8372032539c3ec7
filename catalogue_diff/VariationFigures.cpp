#include "catalogue_diff/VariationFigures.hpp"

namespace brenk::catalogue_diff {

std::vector<std::pair<std::string, Json>> VariationFigures(const CatalogueStartup&,
                                                           const ProductVariation&) {
    // The figures library is not merged yet: no figures.
    return {};
}

}  // namespace brenk::catalogue_diff
