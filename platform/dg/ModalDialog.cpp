#include "platform/dg/ModalDialog.hpp"

#include <exception>
#include <stdexcept>

#include "platform/dg/qt/ModalState.hpp"
#include "platform/dg/qt/PanelCore.hpp"

namespace DG {

namespace {

// Between showing and closing: on any way out the dialog is closed and no longer listed open.
class ModalScope {
public:
    ModalScope(ModalDialog& dialog, detail::PanelCore& core) : dialog(dialog), core(core) {
        core.Open();
        detail::EnterModal(dialog);
    }
    ~ModalScope() {
        detail::LeaveModal(dialog);
        core.Close();
    }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    ModalDialog& dialog;
    detail::PanelCore& core;
};

}  // namespace

ModalDialog::ModalDialog(ResourceModule module, short dialogResource)
    : Panel(module, dialogResource) {}

ModalDialog::~ModalDialog() = default;

void ModalDialog::Invoke() {
    detail::PanelCore& core = detail::PanelAccess::Core(*this);
    if (core.IsOpen()) {
        throw std::logic_error(core.Name() + " is already open");
    }
    {
        const ModalScope scope(*this, core);
        // A copy: the hook may set another one.
        if (const auto hook = detail::ModalHook()) {
            hook(*this);
        }
        core.RunLoop();
    }
    if (std::exception_ptr failure = core.TakeFailure()) {
        std::rethrow_exception(failure);
    }
}

void ModalDialog::Abort() {
    detail::PanelAccess::Core(*this).Close();
}

}  // namespace DG
