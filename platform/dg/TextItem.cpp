#include "platform/dg/TextItem.hpp"

#include "platform/dg/qt/ItemCore.hpp"
#include "platform/dg/qt/QtText.hpp"

namespace DG {

// The kind checked at construction makes the core a text core.
void TextItem::SetText(const GS::UniString& text) {
    static_cast<detail::TextCore&>(Core()).SetText(detail::ToQString(text));
}

GS::UniString TextItem::GetText() const {
    return detail::ToUniString(static_cast<const detail::TextCore&>(Core()).Text());
}

}  // namespace DG
