#pragma once

// Internal to bpm_dg: what ModalDialog::Invoke shares with DG::Automation.

#include <functional>

namespace DG {
class ModalDialog;
}

namespace DG::detail {

// The automation hook; empty when none is set.
const std::function<void(ModalDialog&)>& ModalHook();

// The open modal dialogs, innermost last.
void EnterModal(ModalDialog& dialog);
void LeaveModal(ModalDialog& dialog);
ModalDialog* InnermostModal();

}  // namespace DG::detail
