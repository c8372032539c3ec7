#pragma once

#include "platform/dg/Icon.hpp"
#include "platform/dg/Item.hpp"

namespace DG {

// A push button that shows an icon at its own size. A user's click gives SpecClicked, and
// ButtonClicked to ButtonItemObservers.
class IconButton : public Item {
public:
    // Throws DG::ItemError when the item is missing or not an icon button.
    IconButton(const Panel& panel, short itemNumber)
        : Item(panel, itemNumber, platform::resources::DialogItemKind::IconButton) {}

    // An empty icon leaves the button blank.
    void SetIcon(const Icon& icon);

    // A checked button looks pressed in, and framed, until it is unchecked: for a button that
    // stands for what is current. Only the program checks it, unchecked at first; a click does
    // not change it.
    void SetChecked(bool checked);
    bool IsChecked() const;
};

}  // namespace DG
