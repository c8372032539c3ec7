/*
 * Keeps the dialog's selection consistent from product type down to usage and starts the create
 * action on it. Each selection step stores its value, tells the view, and then selects the level
 * below, so the view's lists are refilled from the top down. Filters belong to the selected
 * product and are rebuilt with it. The selected objects are shared with the product database, and
 * a selection can be empty at any level.
 */
#include "controller/ApplicationController.hpp"

#include <array>
#include <ostream>

#include "catalogue/SymbolChoices.hpp"
#include "controller/CreateSelection.hpp"
#include "controller/VariationFilters.hpp"
#include "interop/AddOnPaths.hpp"

namespace brenk {

namespace {

// The product-type identifiers of the dialog's six category buttons, in button order.
const std::array<std::wstring, 6>& CategoryKeys() {
    // The position in this array is the category index, used in both directions: SelectCategory(1)
    // selects "kemeny", and GetCategory returns 1 while that type is selected. The order must
    // therefore stay that of the buttons.
    static const std::array<std::wstring, 6> keys = {L"magasep", L"kemeny",        L"tetorendszer",
                                                     L"terburk", L"kornyezettech", L"specialis"};
    return keys;
}

template <class T>
std::shared_ptr<T> FirstOf(const std::vector<std::shared_ptr<T>>& list) {
    // An empty list gives null, which the selection methods take as "nothing selected".
    return list.empty() ? nullptr : list.front();
}

}  // namespace

ApplicationController::ApplicationController()
    : ApplicationController(valkor::ac::interop::AddOnFolder()) {}

// The temporary CatalogueStartup is complete before any member here is built, so a failed load
// throws without leaving a half-filled controller.
ApplicationController::ApplicationController(const std::string& dataFolder)
    : ApplicationController(CatalogueStartup(dataFolder)) {}

// Only the catalogue's error stream moves into the base (taking its text along); its two
// databases move into the members after it.
ApplicationController::ApplicationController(CatalogueStartup catalogue)
    : HasErrorStream(static_cast<valkor::HasErrorStream&&>(catalogue)),
      attributes(std::move(catalogue.attributes)),
      productDB(std::move(catalogue.productDB)) {}

const std::wstring& ApplicationController::CategoryKey(std::size_t index) {
    return CategoryKeys().at(index);
}

void ApplicationController::SelectCategory(std::int16_t index) {
    const auto& keys = CategoryKeys();
    // With six keys, 0 to 5 pass; -1 and 6 leave the selection alone.
    if (index < 0 || static_cast<std::size_t>(index) >= keys.size()) {
        return;
    }
    SelectProductType(keys[static_cast<std::size_t>(index)], true);
}

void ApplicationController::SelectProductType(const std::wstring& id, bool cascade) {
    // Returning before the cascade keeps the family, product and filters the user already chose
    // under this type.
    if (productType && productType->id == id) {
        return;
    }
    std::shared_ptr<ProductType> found = productDB.FindProductType(id);
    if (!found) {
        return;
    }
    // The type is stored before the view is told, because the view reads it back to refill its
    // list. Without cascade the previous family stays selected until the caller picks another.
    productType = std::move(found);
    if (view != nullptr) {
        view->OnProductTypeChanged();
    }
    if (cascade) {
        SelectProductFamily(FirstOf(productType->GetChildren()), true);
    }
}

void ApplicationController::SelectProductFamily(const std::shared_ptr<ProductFamily>& family,
                                                bool cascade) {
    // Two null pointers also count as the same family, and the return skips the product step as
    // well.
    if (family == productFamily) {
        return;
    }
    productFamily = family;
    if (view != nullptr) {
        view->OnProductFamilyChanged();
    }
    if (!cascade) {
        return;
    }
    // A family without products (or none at all) leaves no product selected, so that nothing of
    // the previous family stays listed or creatable.
    SelectProduct(productFamily ? FirstOf(productFamily->GetChildren()) : nullptr);
}

void ApplicationController::SelectProduct(const std::shared_ptr<Product>& newProduct) {
    if (newProduct == product) {
        return;
    }
    product = newProduct;
    if (product) {
        colorFilters = CreateColorFilters(*product, productDB.GetColors());
        layoutFilters = CreateLayoutFilters(*product, productDB.GetLayouts());
    } else {
        // Without a product each list still gets one neutral filter, so that front() below has an
        // element to return.
        colorFilters = {std::make_shared<VariatonFilter>()};
        layoutFilters = {std::make_shared<VariatonFilter>()};
    }
    // Both filters are reset before the view is told and before the visible range is taken; a
    // filter left from the previous product could otherwise hide variations of the new one. The
    // lists made for a product must hold at least one entry, too.
    colorFilter = colorFilters.front();
    layoutFilter = layoutFilters.front();
    if (view != nullptr) {
        view->OnProductChanged();
    }
    const VariationRange visible = GetFilteredVariations();
    SelectVariation(visible.empty() ? nullptr : *visible.begin());
}

void ApplicationController::SelectColorFilter(std::shared_ptr<VariatonFilter> filter, bool notify) {
    colorFilter = std::move(filter);
    FilterChanged(notify);
}

void ApplicationController::SelectLayoutFilter(std::shared_ptr<VariatonFilter> filter,
                                               bool notify) {
    layoutFilter = std::move(filter);
    FilterChanged(notify);
}

void ApplicationController::FilterChanged(bool notify) {
    if (notify && view != nullptr) {
        view->OnFilterChanged();
    }
    // Create makes the selected variation, so it must be one the list shows.
    const VariationRange visible = GetFilteredVariations();
    // The comparison is by identity. With A, B and C in the product and B selected, a filter that
    // leaves B and C keeps B without a further notification, while one that leaves A and C selects
    // A.
    for (const auto& shown : visible) {
        if (shown == variation) {
            return;
        }
    }
    SelectVariation(visible.empty() ? nullptr : *visible.begin());
}

void ApplicationController::SelectVariation(const std::shared_ptr<ProductVariation>& newVariation) {
    variation = newVariation;
    if (view != nullptr) {
        view->OnVariationChanged();
    }
    if (variation) {
        usage = FirstOf(variation->usages);
    }
}

std::int16_t ApplicationController::GetCategory() const {
    const auto& keys = CategoryKeys();
    // Without a type the condition fails at once and the result is -1.
    for (std::size_t index = 0; productType && index < keys.size(); ++index) {
        if (keys[index] == productType->id) {
            return static_cast<std::int16_t>(index);
        }
    }
    return -1;
}

VariationRange ApplicationController::GetFilteredVariations() const {
    if (!product) {
        // Static, so that the empty list outlives the call and the returned range can still refer
        // to it.
        static const std::vector<std::shared_ptr<ProductVariation>> none;
        return VariationRange(none);
    }
    VariationRange visible(product->GetChildren());
    // A filter the dialog never passes (an empty one) lets everything through.
    if (layoutFilter) {
        // The second filter works on what the first one left, so a variation must pass both to be
        // visible.
        visible = layoutFilter->Apply(visible);
    }
    if (colorFilter) {
        visible = colorFilter->Apply(visible);
    }
    return visible;
}

std::string ApplicationController::GetProductWebsite() const {
    return product ? product->website : std::string();
}

void ApplicationController::Create(bool vectorChosen, bool bitmapChosen) {
    // Both are tested because a variation can have no usages, and a usage can remain stored after
    // the variation was cleared.
    if (!variation || !usage) {
        ErrorStream() << "Nothing to create: no variation or no usage is selected" << std::endl;
        return;
    }
    CreateSelection(*variation, *usage, Symbol2DMode(*variation, {vectorChosen, bitmapChosen}),
                    attributes, applier, ErrorStream());
    // Separates this create's messages from the next one's; it is not reached when the create
    // throws.
    ErrorStream() << "\n";
}

}  // namespace brenk
