/*
 * Answers identifier look-ups and takes additions for the in-memory catalogue. A look-up asks a
 * hash index for the position and then reads the list, so list and index have to grow together.
 * Append does that for tree elements, where the first of several equal identifiers stays findable,
 * and AddEntry for the colour and layout vocabularies, which keep a plain list and a shared list
 * side by side.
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

SharedIdNamePair ProductDB::SharedColor(const std::wstring& id) const {
    return Shared(sharedColors, colorIndex, id);
}

SharedIdNamePair ProductDB::SharedLayout(const std::wstring& id) const {
    return Shared(sharedLayouts, layoutIndex, id);
}

namespace {

// Room for one more element, growing geometrically, so that the push after it cannot throw.
template <class T>
void MakeRoom(std::vector<T>& list) {
    // Doubling by hand (8, 16, 32) keeps a long run of additions linear; reserving just one more
    // place each time could copy the whole list at every call.
    if (list.size() == list.capacity()) {
        list.reserve(list.empty() ? 8 : list.size() * 2);
    }
}

}  // namespace

void ProductDB::AddEntry(std::vector<IdNamePair>& list, SharedEntries& entries, Index& index,
                         IdNamePair entry) {
    // The steps that can fail come first: a throw up to and including the index insertion leaves
    // both lists with their old contents.
    auto shared = std::make_shared<const IdNamePair>(entry);
    MakeRoom(list);
    MakeRoom(entries);
    // Taken before the push, the size is the new entry's position: with two entries present, the
    // third is indexed as 2.
    index.emplace(entry.id, list.size());
    // Nothing below throws: the room is there.
    list.push_back(std::move(entry));
    entries.push_back(std::move(shared));
}

void ProductDB::AddColor(const IdNamePair& color) {
    // Without this test emplace would keep the old position while both lists still grew, leaving
    // an entry no look-up reaches.
    if (colorIndex.count(color.id) != 0) {
        throw valkor::ValkorException("Color with id=" + valkor::ToUtf8(color.id) +
                                      " already added!");
    }
    AddEntry(colors, sharedColors, colorIndex, color);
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
    // Variations have no index, so they bypass Append and need a null test of their own.
    if (variation) {
        variations.push_back(std::move(variation));
    }
}

}  // namespace brenk
