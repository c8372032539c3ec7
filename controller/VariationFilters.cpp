#include "controller/VariationFilters.hpp"

#include <string>
#include <unordered_map>

#include "catalogue/ProductVariation.hpp"
#include "controller/ColorFilter.hpp"
#include "controller/LayoutFilter.hpp"

namespace brenk {

namespace {

template <class Filter>
std::vector<std::shared_ptr<VariatonFilter>> CreateFilters(const Product& product,
                                                           IdNamePair ProductVariation::*pair) {
    // try_emplace keeps the first name seen for an identifier, and copies nothing for the
    // identifiers already there (most of a product's variations share their colours).
    std::unordered_map<std::wstring, std::wstring> names;
    for (const auto& variation : product.GetChildren()) {
        if (variation) {
            const IdNamePair& value = (*variation).*pair;
            names.try_emplace(value.id, value.name);
        }
    }
    std::vector<std::shared_ptr<VariatonFilter>> filters;
    filters.reserve(names.size() + 1);
    filters.push_back(std::make_shared<VariatonFilter>());
    for (const auto& [id, name] : names) {
        filters.push_back(std::make_shared<Filter>(IdNamePair{id, name}));
    }
    return filters;
}

}  // namespace

std::vector<std::shared_ptr<VariatonFilter>> CreateColorFilters(const Product& product) {
    return CreateFilters<ColorFilter>(product, &ProductVariation::color);
}

std::vector<std::shared_ptr<VariatonFilter>> CreateLayoutFilters(const Product& product) {
    return CreateFilters<LayoutFilter>(product, &ProductVariation::layout);
}

}  // namespace brenk
