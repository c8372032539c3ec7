#pragma once

#include "platform/dg/Button.hpp"
#include "ui/ControlX.hpp"
#include "ui/HasTextPropertyX.hpp"

namespace valkor::ac::dgx {

// A push button whose clicks call the click callback.
class ButtonX : public ControlX<ButtonX, DG::Button>, public HasTextPropertyX<ButtonX> {
public:
    using ControlX<ButtonX, DG::Button>::ControlX;
};

}  // namespace valkor::ac::dgx
