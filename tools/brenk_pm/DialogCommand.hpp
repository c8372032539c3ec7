#pragma once

#include <functional>
#include <optional>
#include <string>

namespace DG {
class ModalDialog;
}

namespace brenk::tools {

// What `brenk-pm dialog` is asked to do: the catalogue folder, the simulated project to start
// from and to save after the dialog has closed, and a picture of the dialog to write.
struct DialogRequest {
    std::string dataFolder;
    std::optional<std::string> projectFile;
    std::optional<std::string> saveFile;
    std::optional<std::string> screenshotFile;
};

// Runs the product manager with the add-on's own run sequence, in a simulated ArchiCAD: the
// library, the controller on the folder, the dialog (on the desktop, where the shell opens web
// pages; without a display it is rendered offscreen), the remembered selection, and, after the
// dialog has closed, the selection saved and the report. With a screenshot file the dialog is
// written as a PNG once shown, and closed when there is no display. Prints {"report",
// "console", "shell", "project"} as JSON: the report window's text, what the add-on wrote to
// standard output, the shell's requests and the project. Throws std::invalid_argument without a
// display and without a screenshot file (nobody could close the dialog), and what the run
// throws (a catalogue that does not load, a failed host call). Returns the exit status of the
// report's text.
int RunDialog(const DialogRequest& request);

// What a run left: the document RunDialog prints, and the report's text within it.
struct DialogDocument {
    std::string json;
    std::string report;
};

// RunDialog's run with `user` acting on the dialog once it is shown, in place of the screenshot
// (the request's is not taken). Where there is no display `user` must leave the dialog closed,
// or the modal loop waits for ever; without a user the dialog waits for the desktop's. Throws
// what the run throws and what `user` throws.
DialogDocument PlayDialog(const DialogRequest& request,
                          const std::function<void(DG::ModalDialog&)>& user);

}  // namespace brenk::tools
