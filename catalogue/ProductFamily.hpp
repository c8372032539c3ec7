#pragma once

#include "catalogue/ProductDBElement.hpp"
#include "catalogue/ProductType.hpp"
#include "support/HasChildren.hpp"
#include "support/HasParent.hpp"

namespace brenk {

class Product;

// Second level of the catalogue tree: products under a type (include Product.hpp to use them).
class ProductFamily : public ProductDBElement,
                      public valkor::HasParent<ProductType>,
                      public valkor::HasChildren<ProductFamily, Product> {};

}  // namespace brenk
