/*
 * Forwards to the radio core; the unchecked downcast relies on the kind given at construction.
 */
#include "platform/dg/RadioButton.hpp"

#include "platform/dg/qt/ItemCore.hpp"

namespace DG {

void RadioButton::Select() {
    static_cast<detail::RadioCore&>(Core()).Select();
}

bool RadioButton::IsSelected() const {
    return static_cast<const detail::RadioCore&>(Core()).IsSelected();
}

}  // namespace DG
