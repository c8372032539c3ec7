#pragma once

#include "platform/dg/TextItem.hpp"

namespace DG {

// A push button with a text. A user's click gives SpecClicked, and ButtonClicked to
// ButtonItemObservers.
class Button : public TextItem {
public:
    // Throws DG::ItemError when the item is missing or not a button.
    Button(const Panel& panel, short itemNumber)
        : TextItem(panel, itemNumber, platform::resources::DialogItemKind::Button) {}
};

}  // namespace DG
