#pragma once

namespace brenk {

// What the controller tells its dialog after a selection change: which lists to refill. The
// controller only calls these; the view is never owned by it.
class ApplicationView {
public:
    // The family list, from the selected type.
    virtual void OnProductTypeChanged() = 0;
    // The product list, from the selected family.
    virtual void OnProductFamilyChanged() = 0;
    // The colour and layout pop-ups and the variation list, from the selected product.
    virtual void OnProductChanged() = 0;
    // The variation list, through the selected filters.
    virtual void OnFilterChanged() = 0;
    // The usage pop-up and the 2D symbol choices, from the selected variation.
    virtual void OnVariationChanged() = 0;

    virtual ~ApplicationView() = default;
};

}  // namespace brenk
