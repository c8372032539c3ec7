/*
 * Keeps the catalogue's lists and answers look-ups by identifier through hash indexes that hold
 * list positions. Types, families and products may repeat an identifier, and all of them stay in
 * the list, while a colour whose identifier is taken is refused. Variations are only appended,
 * without an index, so no look-up by identifier exists for them here.
 */
#include "catalogue/ProductDB.hpp"

#include <utility>

#include "support/TextConversion.hpp"
#include "support/ValkorException.hpp"

namespace brenk {

std::shared_ptr<ProductType> ProductDB::FindProductType(const std::wstring& id) const {
    return Find(types, typeIndex, id);
}

std::shared_ptr<ProductFamily> ProductDB::FindProductFamily(const std::wstring& id) const {
    return Find(families, familyIndex, id);
}

std::shared_ptr<Product> ProductDB::FindProduct(const std::wstring& id) const {
    return Find(products, productIndex, id);
}

const IdNamePair* ProductDB::FindColor(const std::wstring& id) const {
    const auto found = colorIndex.find(id);
    return found == colorIndex.end() ? nullptr : &colors[found->second];
}

const IdNamePair* ProductDB::FindLayout(const std::wstring& id) const {
    const auto found = layoutIndex.find(id);
    return found == layoutIndex.end() ? nullptr : &layouts[found->second];
}

void ProductDB::AddColor(const IdNamePair& color) {
    if (colorIndex.count(color.id) != 0) {
        throw valkor::ValkorException("Color with id=" + valkor::ToUtf8(color.id) +
                                      " already added!");
    }
    colors.push_back(color);
    // The list grows before the index, so a failed index insertion must take the colour out again;
    // otherwise the list would hold an entry that FindColor cannot reach.
    try {
        colorIndex.emplace(color.id, colors.size() - 1);
    } catch (...) {
        colors.pop_back();
        throw;
    }
}

void ProductDB::AddProductType(std::shared_ptr<ProductType> type) {
    Append(types, typeIndex, std::move(type));
}

void ProductDB::AddProductFamily(std::shared_ptr<ProductFamily> family) {
    Append(families, familyIndex, std::move(family));
}

void ProductDB::AddProduct(std::shared_ptr<Product> product) {
    Append(products, productIndex, std::move(product));
}

void ProductDB::AddProductVariation(std::shared_ptr<ProductVariation> variation) {
    if (variation) {
        variations.push_back(std::move(variation));
    }
}

}  // namespace brenk
