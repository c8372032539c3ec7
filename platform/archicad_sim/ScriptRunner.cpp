/*
 * Plays a script's lines against a session, both between menu commands and inside the modal
 * dialogs those commands open. Run takes actions at the top level; while a dialog is up, the hook
 * it installed takes over in ActOnDialog. Both loops draw from the same Next and its line
 * position, so the script reads as one sequence however deeply the calls are nested. The first
 * error is kept and makes Next return nothing, which ends every loop.
 */
#include "platform/archicad_sim/ScriptRunner.hpp"

#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/archicad_sim/SessionDocument.hpp"
#include "platform/dg/Automation.hpp"
#include "platform/dg/ModalDialog.hpp"
#include "support/EchoText.hpp"
#include "support/FileReplacement.hpp"

namespace platform::sim {

namespace {

namespace automation = DG::Automation;

// The switch has no default; the return after it covers a value outside the enumerators.
const char* ActionName(ActionKind kind) {
    switch (kind) {
        case ActionKind::Menu:
            return "menu";
        case ActionKind::Click:
            return "click";
        case ActionKind::Pick:
            return "pick";
        case ActionKind::Dialog:
            return "dialog";
        case ActionKind::Screenshot:
            return "screenshot";
    }
    return "?";
}

}  // namespace

ScriptRunner::ScriptRunner(Session& session, std::vector<std::string> lines)
    : session(session), lines(std::move(lines)) {}

void ScriptRunner::Run() {
    // A second call does nothing: the lines are used up by the first, and its error and recorded
    // dialogs stay as they are.
    if (ran) {
        return;
    }
    ran = true;
    // The hook captures `this` and lasts as long as the scope object, so it is in place for every
    // command chosen in the loop and gone when Run returns or throws.
    const automation::ModalHookScope hook([this](DG::ModalDialog& dialog) { ActOnDialog(dialog); });
    while (std::optional<ScriptAction> action = Next()) {
        ActAtTop(*action);
    }
}

std::optional<ScriptAction> ScriptRunner::Next() {
    while (!error && nextLine < lines.size()) {
        // The position moves on before parsing, so a faulty line is never read twice. The
        // incremented value is also the line's number from 1, hence the index nextLine - 1.
        const int line = static_cast<int>(++nextLine);
        try {
            if (std::optional<ScriptAction> action = ParseScriptLine(lines[nextLine - 1], line)) {
                return action;
            }
        } catch (const ScriptError& fault) {
            // Storing the fault ends the loop through its condition: the lines after a faulty one
            // are not tried.
            error = fault;
        }
    }
    return std::nullopt;
}

void ScriptRunner::Fail(int line, const std::string& reason) {
    // Later failures are often consequences of the first, so only the first is kept.
    if (!error) {
        error.emplace(line, reason);
    }
}

void ScriptRunner::ActAtTop(const ScriptAction& action) {
    if (action.kind != ActionKind::Menu) {
        Fail(action.line, std::string(ActionName(action.kind)) + ": no dialog is open");
        return;
    }
    // The menu number is checked up front so that the message can list the registered ids, for
    // example "registered: 32500, 32501", or "none".
    if (!session.HasCommand(action.number)) {
        std::string registered;
        for (const MenuCommand& command : session.Commands()) {
            registered += (registered.empty() ? "" : ", ") + std::to_string(command.id);
        }
        Fail(action.line, "menu " + std::to_string(action.number) +
                              ": the add-on registered no such command (registered: " +
                              (registered.empty() ? "none" : registered) + ")");
        return;
    }
    // A command without a handler does nothing, as in the host.
    static_cast<void>(session.Choose(action.number));
    // The host's event loop runs between commands.
    automation::DeliverPendingEvents();
}

void ScriptRunner::ActOnDialog(DG::ModalDialog& dialog) {
    // An action can close the dialog, so its state is asked before each line is taken; otherwise a
    // line meant for the top level would be used up here.
    while (automation::IsOpen(dialog)) {
        std::optional<ScriptAction> action = Next();
        if (!action) {
            break;
        }
        ActOn(dialog, *action);
    }
    // With the script finished or failed, nobody is left to answer the dialog. It is closed here
    // so that the command that opened it can return.
    if (automation::IsOpen(dialog)) {
        automation::CloseWindow(dialog);
    }
}

void ScriptRunner::ActOn(DG::ModalDialog& dialog, const ScriptAction& action) {
    // Clicks and picks run the add-on's handlers: only the dialog manager's refusal is the
    // script's fault; anything else the handlers throw is on its way back to the add-on.
    try {
        // Click and Pick return from inside the switch; the other kinds leave it through `default`
        // and are handled in the second block.
        switch (action.kind) {
            case ActionKind::Click:
                automation::Click(dialog, action.number);
                return;
            case ActionKind::Pick:
                automation::Pick(dialog, action.number, action.entry);
                return;
            default:
                break;
        }
    } catch (const automation::Error& refused) {
        Fail(action.line, refused.what());
        return;
    }
    try {
        switch (action.kind) {
            case ActionKind::Menu:
                Fail(action.line, "menu " + std::to_string(action.number) + ": the dialog \"" +
                                      automation::Describe(dialog).title +
                                      "\" is open; close it first");
                break;
            case ActionKind::Dialog:
                // The state is converted to JSON at this moment, so later changes in the dialog do
                // not alter the record.
                dialogs.push_back(DialogJson(automation::Describe(dialog)));
                break;
            case ActionKind::Screenshot:
                valkor::ReplaceFile(action.file, automation::ScreenshotPng(dialog));
                break;
            default:
                break;
        }
    } catch (const std::exception& fault) {
        // Unlike above, every standard exception becomes the script's error here, for instance a
        // screenshot file that can't be written.
        Fail(action.line, std::string(ActionName(action.kind)) + ": " + fault.what());
    }
}

std::vector<std::string> ReadScriptLines(const std::string& file) {
    std::error_code error;
    // With an error_code the check answers false instead of throwing, so a missing file, a folder
    // and an unreadable path all give the same message.
    if (!std::filesystem::is_regular_file(file, error)) {
        throw std::runtime_error("Script not found: " + valkor::EchoText(file));
    }
    std::ifstream stream(file, std::ios::binary);
    std::vector<std::string> lines;
    // getline removes only the line feed; a carriage return stays and is trimmed when the line is
    // parsed. Blank lines are kept, so positions match the file's line numbers.
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(std::move(line));
    }
    // An editor's byte-order mark is no part of the first action.
    if (!lines.empty() && lines.front().starts_with("\xEF\xBB\xBF")) {
        lines.front().erase(0, 3);
    }
    // Reaching the end of the file sets eofbit and failbit, which is the normal way out of the
    // loop; badbit alone marks a failed read, after which the lines may be incomplete.
    if (stream.bad()) {
        throw std::runtime_error("Script not readable: " + valkor::EchoText(file));
    }
    return lines;
}

}  // namespace platform::sim
