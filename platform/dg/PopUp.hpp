#pragma once

#include "platform/dg/ListItem.hpp"

namespace DG {

// A pop-up menu of entries with texts and icons. It is shown as high as the resource's first
// further value (its rectangle's height is the most its open list takes). Once it has entries
// one of them is always selected: the first appended, until another is selected.
class PopUp : public ListItem {
public:
    // Throws DG::ItemError when the item is missing or not a pop-up.
    PopUp(const Panel& panel, short itemNumber)
        : ListItem(panel, itemNumber, platform::resources::DialogItemKind::PopUp) {}

    // The selected entry; 0 when the pop-up is empty.
    short GetSelectedItem() const { return SelectedEntry(); }
};

}  // namespace DG
