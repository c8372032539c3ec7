/*
 * Forwards each call on an entry to the list core behind the item, converting texts to Qt strings
 * on the way. Indexes pass through as given.
 */
#include "platform/dg/ListItem.hpp"

#include "platform/dg/qt/ItemCore.hpp"
#include "platform/dg/qt/QtText.hpp"

namespace DG {

namespace {

// The kind checked at construction makes the core a list core.
detail::ListCore& List(detail::ItemCore& core) {
    // The cast checks nothing at run time, so use this for list items only; with another core the
    // behaviour would be undefined.
    return static_cast<detail::ListCore&>(core);
}

}  // namespace

void ListItem::AppendItem() {
    List(Core()).Append();
}

void ListItem::DeleteItem(short index) {
    List(Core()).Delete(index);
}

void ListItem::SetItemText(short index, const GS::UniString& text) {
    List(Core()).SetEntryText(index, detail::ToQString(text));
}

void ListItem::SetItemIcon(short index, const Icon& icon) {
    List(Core()).SetEntryIcon(index, icon);
}

short ListItem::GetItemCount() const {
    return List(Core()).Count();
}

void ListItem::SelectItem(short index) {
    List(Core()).Select(index);
}

short ListItem::SelectedEntry() const {
    return List(Core()).Selected();
}

}  // namespace DG
