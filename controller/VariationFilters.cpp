/*
 * Builds the pop-up lists for colours and layouts with one template, which is told by a member
 * pointer which pair of a variation to read. It first gathers the distinct identifiers, then emits
 * filters in catalogue order followed by the leftovers. For variations naming 7, 3, 7, 5 and an
 * order of 5, 9, 7, the result is neutral, 5, 7, 3.
 */
#include "controller/VariationFilters.hpp"

#include <cstddef>
#include <string>
#include <unordered_map>

#include "catalogue/ProductVariation.hpp"
#include "controller/ColorFilter.hpp"
#include "controller/LayoutFilter.hpp"

namespace brenk {

namespace {

template <class Filter>
std::vector<std::shared_ptr<VariatonFilter>> CreateFilters(const Product& product,
                                                           SharedIdNamePair ProductVariation::*pair,
                                                           const std::vector<IdNamePair>& order) {
    // The first name seen for each identifier, in the order the variations name them.
    std::vector<const IdNamePair*> named;
    // Maps an identifier to its index in `named`, which also indexes `taken`.
    std::unordered_map<std::wstring, std::size_t> position;
    for (const auto& variation : product.GetChildren()) {
        if (variation) {
            const IdNamePair& value = *((*variation).*pair);
            // A repeated identifier fails to insert, so the first name stays. The stored pointers
            // refer into the product's variations, which must stay unchanged until the filters are
            // made.
            if (position.try_emplace(value.id, named.size()).second) {
                named.push_back(&value);
            }
        }
    }
    std::vector<std::shared_ptr<VariatonFilter>> filters;
    filters.reserve(named.size() + 1);
    filters.push_back(std::make_shared<VariatonFilter>());
    std::vector<bool> taken(named.size(), false);
    // Both loops below go through this, so an identifier repeated in `order`, or already placed by
    // it, gets no second filter. The filter copies the pair and does not depend on the product
    // afterwards.
    auto take = [&](std::size_t index) {
        if (!taken[index]) {
            taken[index] = true;
            filters.push_back(std::make_shared<Filter>(*named[index]));
        }
    };
    for (const IdNamePair& entry : order) {
        if (const auto found = position.find(entry.id); found != position.end()) {
            take(found->second);
        }
    }
    for (std::size_t index = 0; index < named.size(); ++index) {
        take(index);
    }
    return filters;
}

}  // namespace

std::vector<std::shared_ptr<VariatonFilter>> CreateColorFilters(
    const Product& product, const std::vector<IdNamePair>& order) {
    return CreateFilters<ColorFilter>(product, &ProductVariation::color, order);
}

std::vector<std::shared_ptr<VariatonFilter>> CreateColorFilters(const Product& product) {
    // With an empty order the catalogue pass adds nothing, and the leftovers pass emits everything
    // in first-seen order.
    return CreateColorFilters(product, {});
}

std::vector<std::shared_ptr<VariatonFilter>> CreateLayoutFilters(
    const Product& product, const std::vector<IdNamePair>& order) {
    return CreateFilters<LayoutFilter>(product, &ProductVariation::layout, order);
}

std::vector<std::shared_ptr<VariatonFilter>> CreateLayoutFilters(const Product& product) {
    return CreateLayoutFilters(product, {});
}

}  // namespace brenk
