#pragma once

#include <string>
#include <utility>

#include "catalogue/IdNamePair.hpp"
#include "catalogue/ProductVariation.hpp"
#include "controller/VariatonFilter.hpp"

namespace brenk {

// Passes the variations whose colour identifier equals this colour's (the name is only shown).
struct ColorFilter : VariatonFilter {
    explicit ColorFilter(IdNamePair color) : color(std::move(color)) {}

    std::wstring GetName() const override;
    bool Matches(const ProductVariation& variation) const override;

    const IdNamePair color;
};

}  // namespace brenk
