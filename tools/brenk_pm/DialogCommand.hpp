#pragma once

#include <optional>
#include <string>

namespace brenk::tools {

// What `brenk-pm dialog` is asked to do: the catalogue folder, the simulated project to start
// from and to save after the dialog has closed, and a picture of the dialog to write.
struct DialogRequest {
    std::string dataFolder;
    std::optional<std::string> projectFile;
    std::optional<std::string> saveFile;
    std::optional<std::string> screenshotFile;
};

// Runs the product manager as the add-on does, in a simulated ArchiCAD: the controller on the
// folder, the dialog (on the desktop, where the shell opens web pages; without a display it is
// rendered offscreen), the remembered selection, and, after the dialog has closed, the
// selection saved. With a screenshot file the dialog is written as a PNG once shown, and closed
// when there is no display. Prints {"report", "console", "shell", "project"} as JSON: the
// report window's text, what the add-on wrote to standard output, the shell's requests and
// the project. Throws std::invalid_argument without a display and without a screenshot file
// (nobody could close the dialog), and what the run throws. Returns the exit status of the
// report's text.
int RunDialog(const DialogRequest& request);

}  // namespace brenk::tools
