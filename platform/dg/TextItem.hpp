#pragma once

#include "platform/dg/Item.hpp"

namespace DG {

// An item that shows a text of its own: buttons, radio buttons and static texts.
class TextItem : public Item {
public:
    void SetText(const GS::UniString& text);
    GS::UniString GetText() const;

protected:
    using Item::Item;
};

}  // namespace DG
