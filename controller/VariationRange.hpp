#pragma once

#include <boost/range/any_range.hpp>
#include <cstddef>
#include <memory>

#include "catalogue/ProductVariation.hpp"

namespace brenk {

// A lazy, type-erased forward view of variations. It refers to the list it was made from (and,
// when filtered, to the filters), owning neither: those must outlive the range.
using VariationRange =
    boost::any_range<const std::shared_ptr<ProductVariation>, boost::forward_traversal_tag,
                     const std::shared_ptr<ProductVariation>&, std::ptrdiff_t>;

}  // namespace brenk
