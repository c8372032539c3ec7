#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "controller/ApplicationView.hpp"
#include "platform/dg/IconButton.hpp"
#include "platform/dg/ItemObserver.hpp"
#include "platform/dg/ModalDialog.hpp"
#include "support/MemberFunctionBinder.hpp"
#include "ui/ButtonX.hpp"
#include "ui/ControllerObserver.hpp"
#include "ui/IconCache.hpp"
#include "ui/PopUpX.hpp"
#include "ui/RadioButtonX.hpp"
#include "ui/SingleSelListViewX.hpp"

namespace brenk {

class ApplicationController;
class Product;
class ProductFamily;
class ProductVariation;
class VariationUsage;
struct VariatonFilter;

// The product-manager dialog (resource 31000 of the add-on's own module): six category
// buttons, the family pop-up, the product list, the layout and colour filters, the variation
// list, the usage pop-up, the two 2D symbol choices, and the information, create and cancel
// buttons. It keeps no selection of its own: each pick or click calls the controller, and the
// controller's notifications (it is the controller's view) refill the controls.
//
// Needs an installed host with the add-on's resources while it lives; the controller must
// outlive it. A controller's exception in a handler closes the dialog and leaves Invoke.
class MainDialog : public DG::ModalDialog,
                   public ApplicationView,
                   public valkor::MemberFunctionBinder<MainDialog> {
public:
    // The six category buttons: a click selects the category of the button's position.
    class CategoryButtonObserver : public DG::ButtonItemObserver,
                                   public ControllerObserver<CategoryButtonObserver> {
    public:
        CategoryButtonObserver(const DG::Panel& panel, ApplicationController* controller);
        ~CategoryButtonObserver() override;

        void ButtonClicked(const DG::ButtonClickEvent& event) override;

        // Shows button `index` (0 to 5) checked, as the current category, and the others not;
        // any other index leaves all unchecked.
        void ShowCurrent(std::int16_t index);

    private:
        short firstItem;
        short count;
        std::array<std::unique_ptr<DG::IconButton>, 6> buttons;
    };

    // Builds the dialog, registers it as the controller's view and selects the first category,
    // which fills it. Throws DG::ResourceError for unusable resources,
    // valkor::ac::interop::GSException when the add-on's folder is unknown, and what the
    // cascade throws; the controller then has no view.
    explicit MainDialog(ApplicationController& controller);
    // Takes the dialog away from the controller's notifications.
    ~MainDialog() override;

    void OnProductTypeChanged() override;
    void OnProductFamilyChanged() override;
    void OnProductChanged() override;
    void OnFilterChanged() override;
    void OnVariationChanged() override;

    // Highlights the controller's product in the product list and shows its family in the
    // family pop-up; sends no event. Every refill does the same, so this only repeats it.
    void SelectCurrentProduct();

private:
    // No variation: nothing to create, no usages, no 2D symbol choice.
    void ShowNoVariation();
    // Closes the dialog, then creates the selected variation with the chosen 2D symbol.
    void CreateClicked();
    // Opens the product's web page with the shell when it is a web address; the dialog stays.
    void InformationClicked();
    void CancelClicked();

    valkor::ac::dgx::PopUpX<std::shared_ptr<ProductFamily>> familyPopUp;
    valkor::ac::dgx::SingleSelListViewX<std::shared_ptr<Product>> productList;
    valkor::ac::dgx::SingleSelListViewX<std::shared_ptr<ProductVariation>> variationList;
    valkor::ac::dgx::PopUpX<std::shared_ptr<VariatonFilter>> layoutPopUp;
    valkor::ac::dgx::PopUpX<std::shared_ptr<VariatonFilter>> colorPopUp;
    valkor::ac::dgx::PopUpX<std::shared_ptr<VariationUsage>> usagePopUp;
    valkor::ac::dgx::IconCache iconCache;
    ApplicationController* controller;
    CategoryButtonObserver categoryButtons;
    valkor::ac::dgx::RadioButtonX vectorSymbolRadio;
    valkor::ac::dgx::RadioButtonX secondSymbolRadio;
    std::wstring bitmapLabel;
    std::wstring emptyLabel;
    valkor::ac::dgx::ButtonX informationButton;
    valkor::ac::dgx::ButtonX createButton;
    valkor::ac::dgx::ButtonX cancelButton;
};

}  // namespace brenk
