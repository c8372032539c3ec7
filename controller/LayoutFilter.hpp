#pragma once

#include <string>
#include <utility>

#include "catalogue/IdNamePair.hpp"
#include "catalogue/ProductVariation.hpp"
#include "controller/VariatonFilter.hpp"

namespace brenk {

// Passes the variations whose layout identifier equals this layout's (the name is only shown).
struct LayoutFilter : VariatonFilter {
    explicit LayoutFilter(IdNamePair layout) : layout(std::move(layout)) {}

    std::wstring GetName() const override;
    bool Matches(const ProductVariation& variation) const override;

    const IdNamePair layout;
};

}  // namespace brenk
