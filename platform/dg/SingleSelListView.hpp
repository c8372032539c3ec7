#pragma once

#include "platform/dg/ListItem.hpp"

namespace DG {

// A list of at most one selected entry, none at first. Every entry has the resource's entry
// size; its icon sits centred in the image area at the entry's left, its text beside it.
// Entries flow in rows, as many to a row as fit the list's width (tiles, where entries are
// narrow); where an entry leaves no room for text beside its image, the text is its tool tip.
class SingleSelListView : public ListItem {
public:
    // Throws DG::ItemError when the item is missing or not a list view.
    SingleSelListView(const Panel& panel, short itemNumber)
        : ListItem(panel, itemNumber, platform::resources::DialogItemKind::SingleSelListView) {}

    // The selected entry when it is `from` or later; 0 otherwise.
    short GetSelectedItem(short from = 1) const {
        const short selected = SelectedEntry();
        return selected >= from ? selected : 0;
    }
};

}  // namespace DG
