#pragma once

#include "catalogue/ProductDBElement.hpp"
#include "support/HasChildren.hpp"

namespace brenk {

class ProductFamily;

// Top level of the catalogue tree; its identifier is a category key of the dialog. Its children
// are the families that variations tie to it (include ProductFamily.hpp to use them).
class ProductType : public ProductDBElement,
                    public valkor::HasChildren<ProductType, ProductFamily> {};

}  // namespace brenk
