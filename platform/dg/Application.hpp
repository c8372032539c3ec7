#pragma once

namespace DG {

// Makes sure the process has a Qt widget application, which every dialog and icon needs. When
// there is none, creates one that lives until the process exits; it uses the offscreen
// platform when QT_QPA_PLATFORM is unset and neither DISPLAY nor WAYLAND_DISPLAY names a display
// it can reach (NoDisplayReason), so that tests and headless runs need no display. A program that
// makes its own QApplication before keeps it. Throws std::runtime_error when the program made a Qt
// application without widgets. Dialogs and icons call this themselves.
void EnsureApplication();

// Gives Qt a runtime folder when XDG_RUNTIME_DIR names none (no desktop session): a fresh folder
// of the temporary folder, made 0700 and named in XDG_RUNTIME_DIR, removed with its content when
// the process exits. EnsureApplication calls it; a program that makes its own QApplication calls
// it first.
void EnsureRuntimeFolder();

// Turns the tool tips of every dialog on: until then items show none.
void EnableToolTips();

}  // namespace DG
