/*
 * Owns the panel's core; the destructor is defined here because unique_ptr needs PanelCore
 * complete.
 */
#include "platform/dg/Panel.hpp"

#include "platform/dg/qt/PanelCore.hpp"

namespace DG {

Panel::Panel(ResourceModule module, short dialogResource)
    : core(std::make_unique<detail::PanelCore>(module, dialogResource)) {}

Panel::~Panel() = default;

short Panel::GetItemCount() const {
    return core->ItemCount();
}

}  // namespace DG
