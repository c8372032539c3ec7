#pragma once

#include "platform/dg/Panel.hpp"

namespace DG {

// A dialog window built from a dialog resource: its title, its position on the screen and the
// size of its client area, and its items stacked in item order (later items on top).
class ModalDialog : public Panel {
public:
    // Throws DG::ResourceError as Panel does.
    ModalDialog(ResourceModule module, short dialogResource);
    ~ModalDialog() override;

    // Shows the dialog modally and returns when it has closed (Abort, or the window's close).
    // When a handler of one of its items throws, the dialog closes and the exception leaves
    // Invoke. Throws std::logic_error when the dialog is already open.
    void Invoke();

    // Closes the dialog, also from inside a handler of its items; nothing when it is not open.
    void Abort();
};

}  // namespace DG
