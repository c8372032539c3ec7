#include "platform/dg/SingleSelListView.hpp"

#include "platform/dg/qt/ItemCore.hpp"
#include "platform/dg/qt/QtText.hpp"

namespace DG {

// The kind checked at construction makes the core a list view's.
void SingleSelListView::SetItemCaption(short index, const GS::UniString& caption) {
    static_cast<detail::ListViewCore&>(Core()).SetEntryCaption(index, detail::ToQString(caption));
}

}  // namespace DG
