#pragma once

#include "platform/dg/ListItem.hpp"

namespace DG {

// A list of at most one selected entry, none at first. Every entry has the resource's entry
// size. Where the entry leaves room for text beside its image area, entries are rows as wide as
// the list: the icon centred in the image area at the left, the text beside it. Otherwise they
// are tiles, as many to a row as fit the list's width: the icon centred in the tile, or, for an
// entry without icon, its text in its place; the text is also the tile's tool tip.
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

    // A short second text of the entry, empty at first: in a tile it stands under the icon (which
    // shrinks to leave it room) in up to two lines, each elided to the tile's width; a line
    // break starts the second line, and a longer first line wraps at a space. In a row it stands
    // under the text. An index that names no entry does nothing.
    void SetItemCaption(short index, const GS::UniString& caption);
};

}  // namespace DG
