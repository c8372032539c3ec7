#include "ui/MainDialog.hpp"

#include <cstddef>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/Product.hpp"
#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductType.hpp"
#include "catalogue/ProductVariation.hpp"
#include "catalogue/SymbolChoices.hpp"
#include "catalogue/VariationUsage.hpp"
#include "controller/ApplicationController.hpp"
#include "controller/VariatonFilter.hpp"
#include "interop/AddOnPaths.hpp"
#include "platform/dg/Application.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/UniString.hpp"
#include "platform/shell/ShellExecute.hpp"
#include "resources/ResourceIds.hpp"
#include "support/TextConversion.hpp"
#include "support/WebAddress.hpp"
#include "ui/OwnResources.hpp"

namespace brenk {

namespace {

namespace items = resources::main_dialog;

// Empties the control and lists the payloads in their order.
template <class Control, class Payloads>
void Refill(Control& control, const Payloads& payloads) {
    // Clearing first drops the old payloads together with their entries, so entry numbers start
    // again from 1. AddItem may skip a payload, so the control can end up with fewer entries than
    // were passed in.
    control.Clear();
    for (const auto& payload : payloads) {
        control.AddItem(payload);
    }
}

// Whether a filter pop-up would offer a real choice: an entry with a name beside the neutral one.
bool OffersChoice(const std::vector<std::shared_ptr<VariatonFilter>>& filters) {
    for (std::size_t index = 1; index < filters.size(); ++index) {
        if (filters[index] && !filters[index]->GetName().empty()) {
            return true;
        }
    }
    return false;
}

// Fills a filter pop-up; one that offers no choice stays empty and disabled.
void FillFilters(valkor::ac::dgx::PopUpX<std::shared_ptr<VariatonFilter>>& popUp,
                 const std::vector<std::shared_ptr<VariatonFilter>>& filters) {
    if (!OffersChoice(filters)) {
        popUp.Clear();
        popUp.GetItem().Disable();
        return;
    }
    Refill(popUp, filters);
    popUp.GetItem().Enable();
}

// The position (from 1) of the first entry whose payload is `payload`; 0 when none is.
template <class Control, class Payload>
short EntryOf(const Control& control, const Payload& payload) {
    if (!payload) {
        return 0;
    }
    const auto& payloads = control.GetPayloads();
    for (std::size_t position = 0; position < payloads.size(); ++position) {
        if (payloads[position] == payload) {
            return static_cast<short>(position + 1);
        }
    }
    return 0;
}

// Highlights, without an event, the entry of `payload` in a list view; none when it has none.
template <class Control, class Payload>
void HighlightEntryOf(Control& control, const Payload& payload) {
    control.GetItem().SelectItem(EntryOf(control, payload));
}

// Selects, without an event, the entry of `payload` in a pop-up, which always shows one.
template <class Control, class Payload>
void SelectEntryOf(Control& control, const Payload& payload) {
    if (const short entry = EntryOf(control, payload); entry > 0) {
        control.GetItem().SelectItem(entry);
    }
}

}  // namespace

MainDialog::MainDialog(ApplicationController& controller)
    : DG::ModalDialog(valkor::ac::dgx::OwnResourceModule(), resources::MainDialog),
      familyPopUp(*this, items::FamilyPopUp, &iconCache),
      productList(*this, items::ProductList, &iconCache),
      variationList(*this, items::VariationList, &iconCache),
      layoutPopUp(*this, items::LayoutPopUp, &iconCache),
      colorPopUp(*this, items::ColorPopUp, &iconCache),
      usagePopUp(*this, items::UsagePopUp, &iconCache),
      iconCache(valkor::ac::interop::AddOnFolder()),
      controller(&controller),
      categoryButtons(*this, &controller),
      vectorSymbolRadio(*this, items::VectorSymbolRadio, &iconCache),
      secondSymbolRadio(*this, items::SecondSymbolRadio, &iconCache),
      bitmapLabel(valkor::ac::dgx::OwnResourceText(resources::SymbolLabelStrings,
                                                   resources::BitmapSymbolLabelItem)),
      emptyLabel(valkor::ac::dgx::OwnResourceText(resources::SymbolLabelStrings,
                                                  resources::EmptySymbolLabelItem)),
      informationButton(*this, items::InformationButton, &iconCache),
      createButton(*this, items::CreateButton, &iconCache),
      cancelButton(*this, items::CancelButton, &iconCache) {
    DG::EnableToolTips();
    // The resource's states are not the controller's: start from nothing selected, which the
    // cascade then fills as far as the catalogue allows.
    ShowNoVariation();
    categoryButtons.ShowCurrent(-1);
    layoutPopUp.GetItem().Disable();
    colorPopUp.GetItem().Disable();
    informationButton.GetItem().Disable();
    controller.SetView(this);
    try {
        controller.SelectCategory(0);
    } catch (...) {
        // No destructor runs for a dialog that was never made: the controller must not keep it.
        controller.SetView(nullptr);
        throw;
    }
    familyPopUp.SetSelectionCallback(
        controller.Bind(&ApplicationController::SelectProductFamily, true));
    productList.SetSelectionCallback(controller.Bind(&ApplicationController::SelectProduct));
    layoutPopUp.SetSelectionCallback(
        controller.Bind(&ApplicationController::SelectLayoutFilter, true));
    colorPopUp.SetSelectionCallback(
        controller.Bind(&ApplicationController::SelectColorFilter, true));
    variationList.SetSelectionCallback(controller.Bind(&ApplicationController::SelectVariation));
    usagePopUp.SetSelectionCallback(controller.Bind(&ApplicationController::SelectUsage));
    createButton.SetClickCallback(Bind(&MainDialog::CreateClicked));
    cancelButton.SetClickCallback(Bind(&MainDialog::CancelClicked));
    informationButton.SetClickCallback(Bind(&MainDialog::InformationClicked));
}

MainDialog::~MainDialog() {
    controller->SetView(nullptr);
}

void MainDialog::OnProductTypeChanged() {
    const std::shared_ptr<ProductType> type = controller->GetProductType();
    if (!type) {
        return;
    }
    categoryButtons.ShowCurrent(controller->GetCategory());
    Refill(familyPopUp, type->GetChildren());
    SelectEntryOf(familyPopUp, controller->GetProductFamily());
}

void MainDialog::OnProductFamilyChanged() {
    const std::shared_ptr<ProductFamily> family = controller->GetProductFamily();
    if (family) {
        Refill(productList, family->GetChildren());
    } else {
        productList.Clear();
    }
    SelectEntryOf(familyPopUp, family);
    HighlightEntryOf(productList, controller->GetProduct());
}

void MainDialog::OnProductChanged() {
    HighlightEntryOf(productList, controller->GetProduct());
    FillFilters(layoutPopUp, controller->GetLayoutFilters());
    FillFilters(colorPopUp, controller->GetColorFilters());
    OnFilterChanged();
    informationButton.GetItem().SetStatus(valkor::IsWebAddress(controller->GetProductWebsite()));
}

void MainDialog::OnFilterChanged() {
    Refill(variationList, controller->GetFilteredVariations());
    HighlightEntryOf(variationList, controller->GetVariation());
}

void MainDialog::OnVariationChanged() {
    const std::shared_ptr<ProductVariation> variation = controller->GetVariation();
    HighlightEntryOf(variationList, variation);
    if (!variation) {
        ShowNoVariation();
        return;
    }
    Refill(usagePopUp, variation->usages);
    // A variation that offers no usage gives nothing to create.
    const bool creatable = !usagePopUp.GetPayloads().empty();
    usagePopUp.GetItem().SetStatus(creatable);
    createButton.GetItem().SetStatus(creatable);
    if (ShowsSymbolChoices(*variation)) {
        vectorSymbolRadio.GetItem().Show();
        secondSymbolRadio.GetItem().Show();
        secondSymbolRadio.SetText(
            GS::UniString(variation->bitmap2DEnabled ? bitmapLabel : emptyLabel));
        vectorSymbolRadio.GetItem().Select();
    } else {
        vectorSymbolRadio.GetItem().Hide();
        secondSymbolRadio.GetItem().Hide();
    }
}

void MainDialog::ShowNoVariation() {
    createButton.GetItem().Disable();
    usagePopUp.Clear();
    usagePopUp.GetItem().Disable();
    vectorSymbolRadio.GetItem().Hide();
    secondSymbolRadio.GetItem().Hide();
}

void MainDialog::SelectCurrentProduct() {
    // The refill after a restored type leaves its first family shown; the pop-up must name the
    // family whose products the list holds, or picking that family would change nothing.
    SelectEntryOf(familyPopUp, controller->GetProductFamily());
    HighlightEntryOf(productList, controller->GetProduct());
}

void MainDialog::CreateClicked() {
    const DG::RadioButton& vector = vectorSymbolRadio.GetItem();
    const DG::RadioButton& second = secondSymbolRadio.GetItem();
    const bool vectorChosen = vector.IsVisible() && vector.IsSelected();
    const bool bitmapChosen = second.IsVisible() && second.IsSelected();
    Abort();
    // The architect confirmed what the lists show; should the controller hold anything else,
    // creating it would put an unseen product into the project.
    if (variationList.GetSelected() != controller->GetVariation() ||
        usagePopUp.GetSelected() != controller->GetUsage()) {
        controller->ErrorStream()
            << "Nothing created: the dialog did not show the selection to create" << std::endl;
        return;
    }
    controller->Create(vectorChosen, bitmapChosen);
}

void MainDialog::InformationClicked() {
    const std::string website = controller->GetProductWebsite();
    if (website.empty()) {
        return;
    }
    if (const auto fault = valkor::WebAddressFault(website)) {
        const std::string message =
            "Not a well-formed web address (" + *fault + "), not opened: " + website;
        std::cerr << message << std::endl;
        platform::CurrentHost().Report(message, true);
        return;
    }
    const std::wstring address = valkor::ToWide(website);
    ShellExecuteW(GetActiveWindow(), L"open", address.c_str(), nullptr, nullptr, SW_SHOWDEFAULT);
}

void MainDialog::CancelClicked() {
    Abort();
}

}  // namespace brenk
