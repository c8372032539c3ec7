#pragma once

#include "platform/dg/Item.hpp"

namespace DG {

// A picture of the dialog's module, centred in its rectangle; it takes no clicks.
class Picture : public Item {
public:
    // Throws DG::ItemError when the item is missing or not a picture.
    Picture(const Panel& panel, short itemNumber)
        : Item(panel, itemNumber, platform::resources::DialogItemKind::Picture) {}
};

}  // namespace DG
