/*
 * Passes the icon to the item's core; the cast relies on the constructor's kind check.
 */
#include "platform/dg/IconButton.hpp"

#include "platform/dg/qt/ItemCore.hpp"

namespace DG {

void IconButton::SetIcon(const Icon& icon) {
    static_cast<detail::IconButtonCore&>(Core()).SetIcon(icon);
}

}  // namespace DG
