#pragma once

#include "platform/dg/PopUp.hpp"
#include "ui/ListControlX.hpp"

namespace valkor::ac::dgx {

// A pop-up of payloads; entry icons are fitted into the pop-up's size.
template <class T>
class PopUpX : public ListControlX<PopUpX<T>, T, DG::PopUp, 1> {
public:
    using ListControlX<PopUpX<T>, T, DG::PopUp, 1>::ListControlX;
};

}  // namespace valkor::ac::dgx
