#pragma once

#include "platform/dg/TextItem.hpp"

namespace DG {

// A text label; it takes no clicks.
class StaticText : public TextItem {
public:
    // Throws DG::ItemError when the item is missing or not a static text.
    StaticText(const Panel& panel, short itemNumber)
        : TextItem(panel, itemNumber, platform::resources::DialogItemKind::StaticText) {}
};

}  // namespace DG
