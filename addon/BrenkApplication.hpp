#pragma once

#include "support/HasErrorStream.hpp"

namespace brenk {

// The add-on's one application object: it runs the two menu commands. It lives from the first
// command until the module is unloaded; its error stream lives as long, and nothing writes to it.
// Every operation needs the add-on's host installed (the menu handler installs it).
class BrenkApplication : public valkor::HasErrorStream {
public:
    // The application object, made on first use.
    static BrenkApplication& Instance();

    BrenkApplication(const BrenkApplication&) = delete;
    BrenkApplication& operator=(const BrenkApplication&) = delete;

    // The product manager: activates the library, loads the data files, shows the dialog, then
    // saves the selection and reports the collected problems. A failure anywhere (an exception
    // of any kind) ends the run, is reported as an alert with its text, and leaves no selection
    // saved and no final report. Nothing leaves it as an exception.
    void Run() noexcept;
    // Opens the manual beside the module with the shell. An add-on folder that cannot be
    // determined, or a manual that is not there as a file, is reported as an alert with the
    // reason (the manual's path named) and sends the shell nothing. Nothing leaves it as an
    // exception.
    void OpenManual() noexcept;
    // Puts the library beside the module among the host's libraries in use, unless it is there
    // already. Failed host calls pass silently; throws only what allocation throws.
    void ActivateLibrary();

    // Run's steps, for a caller that reports failures its own way: throws what the controller,
    // the dialog and the host calls throw, with the controller and the dialog gone by then.
    void RunProductManager();

private:
    BrenkApplication() = default;
};

}  // namespace brenk
