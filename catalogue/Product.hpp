#pragma once

#include <string>

#include "catalogue/ProductDBElement.hpp"
#include "catalogue/ProductFamily.hpp"
#include "support/HasChildren.hpp"
#include "support/HasParent.hpp"

namespace brenk {

class ProductVariation;

// Third level of the catalogue tree: its children are its variations (include
// ProductVariation.hpp to use them).
class Product : public ProductDBElement,
                public valkor::HasParent<ProductFamily>,
                public valkor::HasChildren<Product, ProductVariation> {
public:
    // Address of the product's web page (UTF-8), as the catalogue gives it; may be empty.
    std::string website;
};

}  // namespace brenk
