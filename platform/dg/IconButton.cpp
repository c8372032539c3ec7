/*
 * Forwards to the item's core; the downcasts hold because the constructor asks Item for an item of
 * the icon button kind.
 */
#include "platform/dg/IconButton.hpp"

#include "platform/dg/qt/ItemCore.hpp"

namespace DG {

void IconButton::SetIcon(const Icon& icon) {
    static_cast<detail::IconButtonCore&>(Core()).SetIcon(icon);
}

void IconButton::SetChecked(bool checked) {
    static_cast<detail::IconButtonCore&>(Core()).SetChecked(checked);
}

bool IconButton::IsChecked() const {
    return static_cast<const detail::IconButtonCore&>(Core()).IsChecked();
}

}  // namespace DG
