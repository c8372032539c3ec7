#pragma once

#include "platform/dg/TextItem.hpp"

namespace DG {

// A radio button of a group (the resource's group number; 0 stands alone). None is checked
// until the program selects one or the user clicks one. A user's click checks it, unchecks the
// others of its group and gives SpecClicked, then SpecChanged when it was not checked before.
class RadioButton : public TextItem {
public:
    // Throws DG::ItemError when the item is missing or not a radio button.
    RadioButton(const Panel& panel, short itemNumber)
        : TextItem(panel, itemNumber, platform::resources::DialogItemKind::RadioButton) {}

    // Checks it and unchecks the others of its group, without an event.
    void Select();
    bool IsSelected() const;
};

}  // namespace DG
