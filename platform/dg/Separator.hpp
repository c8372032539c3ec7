#pragma once

#include "platform/dg/Item.hpp"

namespace DG {

// A line (style 0: along the longer side of its rectangle) or a frame (style 2); it takes no
// clicks.
class Separator : public Item {
public:
    // Throws DG::ItemError when the item is missing or not a separator.
    Separator(const Panel& panel, short itemNumber)
        : Item(panel, itemNumber, platform::resources::DialogItemKind::Separator) {}
};

}  // namespace DG
