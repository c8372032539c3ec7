#pragma once

#include "platform/dg/Icon.hpp"
#include "platform/dg/Item.hpp"

namespace DG {

// An item of entries, numbered from 1; LastItem (-1) names the last entry and, for DeleteItem,
// AllItems (0) every entry. An index that names no entry does nothing. None of these calls
// sends an event: only a user's pick gives SpecChanged.
class ListItem : public Item {
public:
    // Appends an entry without text or icon; nothing once the item holds MaxListEntries.
    void AppendItem();
    void DeleteItem(short index);
    void SetItemText(short index, const GS::UniString& text);
    // An empty icon removes the entry's icon.
    void SetItemIcon(short index, const Icon& icon);
    short GetItemCount() const;

    // Selects the entry, without an event. A list view reads 0 as "no entry selected".
    void SelectItem(short index);

protected:
    using Item::Item;

    // The selected entry from 1; 0 when none is.
    short SelectedEntry() const;
};

}  // namespace DG
