/*
 * Ties a row of icon buttons in the main dialog to the controller, one button per category. The
 * constructor creates the buttons over consecutive item numbers and attaches this observer to
 * each. A click is turned back into a category index for the controller, and ShowCurrent marks the
 * chosen button.
 */
#include "controller/ApplicationController.hpp"
#include "resources/ResourceIds.hpp"
#include "ui/MainDialog.hpp"

namespace brenk {

MainDialog::CategoryButtonObserver::CategoryButtonObserver(const DG::Panel& panel,
                                                           ApplicationController* controller)
    : ControllerObserver(controller),
      firstItem(resources::main_dialog::FirstCategoryButton),
      count(static_cast<short>(resources::CategoryCount)) {
    static_assert(std::tuple_size_v<decltype(buttons)> == resources::CategoryCount);
    for (short i = 0; i < count; ++i) {
        auto& button = buttons[static_cast<std::size_t>(i)];
        button = std::make_unique<DG::IconButton>(panel, static_cast<short>(firstItem + i));
        button->Attach(*this);
    }
}

MainDialog::CategoryButtonObserver::~CategoryButtonObserver() = default;

void MainDialog::CategoryButtonObserver::ButtonClicked(const DG::ButtonClickEvent& event) {
    // Undoes the numbering of the constructor: item firstItem + 2 gives index 2.
    const short index = static_cast<short>(event.GetSource()->GetId() - firstItem);
    GetController()->SelectCategory(index);
}

void MainDialog::CategoryButtonObserver::ShowCurrent(std::int16_t index) {
    // An index outside 0 to count - 1 matches no button and unchecks them all.
    for (short i = 0; i < count; ++i) {
        buttons[static_cast<std::size_t>(i)]->SetChecked(i == index);
    }
}

}  // namespace brenk
