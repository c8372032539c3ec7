#pragma once

#include "platform/dg/RadioButton.hpp"
#include "ui/ControlX.hpp"
#include "ui/HasTextPropertyX.hpp"

namespace valkor::ac::dgx {

// A radio button whose clicks call the click callback.
class RadioButtonX : public ControlX<RadioButtonX, DG::RadioButton>,
                     public HasTextPropertyX<RadioButtonX> {
public:
    using ControlX<RadioButtonX, DG::RadioButton>::ControlX;
};

}  // namespace valkor::ac::dgx
