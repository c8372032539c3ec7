#pragma once

#include "platform/host/UniString.hpp"

namespace valkor::ac::dgx {

// Gives a control X whose DG item shows a text (buttons, radio buttons) SetText.
template <class X>
class HasTextPropertyX {
public:
    void SetText(const GS::UniString& text) { static_cast<X&>(*this).GetItem().SetText(text); }

protected:
    ~HasTextPropertyX() = default;
};

}  // namespace valkor::ac::dgx
