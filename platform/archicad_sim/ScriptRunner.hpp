#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/archicad_sim/ScriptAction.hpp"
#include "platform/archicad_sim/Session.hpp"

namespace DG {
class ModalDialog;
}

namespace platform::sim {

// Plays a script on a session, line by line, as a user at the host would: a menu line chooses
// the command, and while the command's modal dialog is open the lines that follow act on it
// (they are played inside the dialog manager's modal hook, which the runner installs for the
// run). The first line that cannot be done stops the script (Error()); an open dialog is then
// closed as the window's close button would, and so is one still open when the script ends, so
// that the add-on finishes its command as it would for a user.
//
// What an add-on's handler throws during a click or a pick is the add-on's: it goes back to the
// add-on's Invoke as it would from a user's click. Nothing else leaves the hook.
class ScriptRunner {
public:
    // `lines` are the script's lines, numbered from 1. The session must outlive the runner.
    ScriptRunner(Session& session, std::vector<std::string> lines);

    // Plays the lines; later calls do nothing. Throws nothing of the script's: its faults are
    // Error(). Needs the dialog manager's application (DG::EnsureApplication).
    void Run();

    // One record per `dialog` line (SessionDocument's form of a dialog state), in order.
    const nlohmann::ordered_json& Dialogs() const { return dialogs; }
    // The line that stopped the script.
    const std::optional<ScriptError>& Error() const { return error; }

private:
    // The next action, or nothing at the end of the script or after an error.
    std::optional<ScriptAction> Next();
    void Fail(int line, const std::string& reason);
    void ActAtTop(const ScriptAction& action);
    // The modal hook: plays lines until `dialog` closes, the script ends or fails.
    void ActOnDialog(DG::ModalDialog& dialog);
    void ActOn(DG::ModalDialog& dialog, const ScriptAction& action);

    Session& session;
    std::vector<std::string> lines;
    std::size_t nextLine = 0;
    bool ran = false;
    nlohmann::ordered_json dialogs = nlohmann::ordered_json::array();
    std::optional<ScriptError> error;
};

// A script file's lines. Throws std::runtime_error naming the file when it cannot be read.
std::vector<std::string> ReadScriptLines(const std::string& file);

}  // namespace platform::sim
