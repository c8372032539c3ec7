/*
 * Turns each payload a dialog list can hold into the text, icon and caption of its entry, through
 * overloads chosen by the payload's type. Families, products and variations pass as their common
 * base ProductDBElement to two shared helpers, one for the name and one for the icon from the
 * cache. Filters and usages take other routes: a filter has only its name, and a usage finds its
 * text and icon in the add-on's resources by its index. A null payload yields empty text and no
 * icon, which ListControlX::AddItem takes as the sign to skip the entry.
 */
#include "ui/ItemContent.hpp"

#include "catalogue/Product.hpp"
#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductVariation.hpp"
#include "catalogue/VariationUsage.hpp"
#include "controller/VariatonFilter.hpp"
#include "resources/ResourceIds.hpp"
#include "ui/IconCache.hpp"
#include "ui/OwnResources.hpp"
#include "ui/ResourceIcon.hpp"

namespace valkor::ac::dgx {

namespace {

// An element without a name shows its identifier, so that the list still holds an entry for
// what the controller may select.
const std::wstring& DisplayName(const brenk::ProductDBElement* element) {
    // Static because the function returns a reference: a local string would be gone before the
    // caller reads it.
    static const std::wstring none;
    if (element == nullptr) {
        return none;
    }
    return element->name.empty() ? element->id : element->name;
}

std::shared_ptr<IIconOwner> FileIcon(const brenk::ProductDBElement* element, IconCache* cache,
                                     const std::optional<glm::dvec2>& size) {
    if (element == nullptr || cache == nullptr) {
        return nullptr;
    }
    return cache->GetContentIcon(element->icon, size);
}

}  // namespace

const std::wstring& GetItemText(const std::shared_ptr<brenk::ProductFamily>& family) {
    return DisplayName(family.get());
}

const std::wstring& GetItemText(const std::shared_ptr<brenk::Product>& product) {
    return DisplayName(product.get());
}

const std::wstring& GetItemText(const std::shared_ptr<brenk::ProductVariation>& variation) {
    return DisplayName(variation.get());
}

// Reads the colour's and the layout's plain names, without the identifier that GetItemText falls
// back on.
std::wstring GetItemCaption(const std::shared_ptr<brenk::ProductVariation>& variation) {
    if (!variation) {
        return {};
    }
    const std::wstring& color = variation->color->name;
    const std::wstring& layout = variation->layout->name;
    if (color.empty() || layout.empty()) {
        // With just one name present the sum is that name alone, with no stray line break: "Red"
        // and "" give "Red".
        return color.empty() && layout.empty() ? variation->name : color + layout;
    }
    return color + L'\n' + layout;
}

std::wstring GetItemText(const std::shared_ptr<brenk::VariatonFilter>& filter) {
    return filter ? filter->GetName() : std::wstring();
}

std::wstring GetItemText(const std::shared_ptr<brenk::VariationUsage>& usage) {
    if (!usage) {
        return {};
    }
    return OwnResourceText(brenk::resources::UsageNameStrings,
                           brenk::resources::UsageNameItem(usage->GetIndex()));
}

std::shared_ptr<IIconOwner> GetItemIcon(const std::shared_ptr<brenk::ProductFamily>& family,
                                        IconCache* cache, const std::optional<glm::dvec2>& size) {
    return FileIcon(family.get(), cache, size);
}

std::shared_ptr<IIconOwner> GetItemIcon(const std::shared_ptr<brenk::Product>& product,
                                        IconCache* cache, const std::optional<glm::dvec2>& size) {
    return FileIcon(product.get(), cache, size);
}

std::shared_ptr<IIconOwner> GetItemIcon(const std::shared_ptr<brenk::ProductVariation>& variation,
                                        IconCache* cache, const std::optional<glm::dvec2>& size) {
    return FileIcon(variation.get(), cache, size);
}

// Having no icon, a filter with an empty name gets no entry in the list at all.
std::shared_ptr<IIconOwner> GetItemIcon(const std::shared_ptr<brenk::VariatonFilter>& /*filter*/,
                                        IconCache* /*cache*/,
                                        const std::optional<glm::dvec2>& /*size*/) {
    return nullptr;
}

std::shared_ptr<IIconOwner> GetItemIcon(const std::shared_ptr<brenk::VariationUsage>& usage,
                                        IconCache* /*cache*/,
                                        const std::optional<glm::dvec2>& /*size*/) {
    if (!usage) {
        return nullptr;
    }
    auto icon = std::make_shared<ResourceIcon>(brenk::resources::UsageIcon(usage->GetIndex()));
    // An owner of an empty icon would still be a non-null pointer, and AddItem would count it as
    // an icon and keep an entry that has no text.
    if (icon->GetIcon().IsEmpty()) {
        return nullptr;
    }
    return icon;
}

}  // namespace valkor::ac::dgx
