#pragma once

#include <vector>

#include "platform/host/UniString.hpp"

namespace DG {

class Item;

// What happened to an item; the source is the item object the observer is attached to.
class ItemEvent {
public:
    explicit ItemEvent(Item& source) : source(&source) {}
    Item* GetSource() const { return source; }

private:
    Item* source;
};

// The user picked another entry of a pop-up or list view, or checked a radio button.
class ItemChangeEvent : public ItemEvent {
    using ItemEvent::ItemEvent;
};

// The user clicked a button, an icon button or a radio button.
class ItemClickEvent : public ItemEvent {
    using ItemEvent::ItemEvent;
};

// The pointer moved over the item.
class ItemMouseMoveEvent : public ItemEvent {
    using ItemEvent::ItemEvent;
};

// The item is about to show its tool tip.
class ItemHelpEvent : public ItemEvent {
    using ItemEvent::ItemEvent;
};

// The user clicked a button or an icon button.
class ButtonClickEvent : public ItemEvent {
    using ItemEvent::ItemEvent;
};

// Receives the events of the items it is attached to. Events come only from what a user does
// (DG::Automation acts as one); the program's own calls (SelectItem, fills, deletes, Select)
// send none. An exception thrown by a handler closes the dialog and leaves its Invoke. Not
// copyable; destroying an observer detaches it from every item.
class ItemObserver {
public:
    ItemObserver() = default;
    virtual ~ItemObserver();
    ItemObserver(const ItemObserver&) = delete;
    ItemObserver& operator=(const ItemObserver&) = delete;

    // The results are not used by this host; the base versions do nothing and return 0.
    virtual short SpecChanged(const ItemChangeEvent& event);
    virtual short SpecClicked(const ItemClickEvent& event);
    virtual void ItemMouseMoved(const ItemMouseMoveEvent& event);
    // toolTip holds the item's own tool tip (or the entry's text where a list does not show
    // it); the handler may change it. An empty text shows none.
    virtual void ItemToolTipRequested(const ItemHelpEvent& event, GS::UniString* toolTip);

private:
    friend class Item;
    std::vector<Item*> items;
};

// An observer of buttons and icon buttons: a click gives SpecClicked, then ButtonClicked.
class ButtonItemObserver : public ItemObserver {
public:
    virtual void ButtonClicked(const ButtonClickEvent& event);
};

}  // namespace DG
