/*
 * Default handlers that ignore their event, so a subclass overrides just those it needs, and a
 * destructor that takes the observer out of its items' lists.
 */
#include "platform/dg/ItemObserver.hpp"

#include <algorithm>

#include "platform/dg/Item.hpp"

namespace DG {

ItemObserver::~ItemObserver() {
    // Otherwise an item would keep a dangling pointer and call it at its next event.
    for (Item* item : items) {
        std::erase(item->observers, this);
    }
}

short ItemObserver::SpecChanged(const ItemChangeEvent& /*event*/) {
    return 0;
}

short ItemObserver::SpecClicked(const ItemClickEvent& /*event*/) {
    return 0;
}

void ItemObserver::ItemMouseMoved(const ItemMouseMoveEvent& /*event*/) {}

void ItemObserver::ItemToolTipRequested(const ItemHelpEvent& /*event*/,
                                        GS::UniString* /*toolTip*/) {}

void ButtonItemObserver::ButtonClicked(const ButtonClickEvent& /*event*/) {}

}  // namespace DG
