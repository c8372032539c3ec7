#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::sim {

// One line of a session script:
//   menu N          the menu command of menu resource N
//   click ITEM      a click on a button, icon button or radio button of the open dialog
//   pick ITEM N     entry N (from 1) of a pop-up or list view of the open dialog
//   dialog          the open dialog's state, recorded
//   screenshot FILE a PNG of the open dialog (FILE is the rest of the line)
// Words are separated by blanks; blank lines and lines starting with '#' hold no action.
enum class ActionKind { Menu, Click, Pick, Dialog, Screenshot };

struct ScriptAction {
    int line = 0;  // from 1
    ActionKind kind = ActionKind::Dialog;
    std::int16_t number = 0;  // menu: the menu resource; click, pick: the item
    std::int16_t entry = 0;   // pick
    std::string file;         // screenshot, UTF-8 as written

    friend bool operator==(const ScriptAction&, const ScriptAction&) = default;
};

// A script line that cannot be done; what() is "line N: " and the reason.
class ScriptError : public std::runtime_error {
public:
    ScriptError(int line, const std::string& reason);
    int Line() const { return line; }

private:
    int line;
};

// The action of line `line`, or nothing for a blank or comment line. Throws ScriptError for an
// unknown action, a missing or surplus argument, or a number that is no item or entry.
std::optional<ScriptAction> ParseScriptLine(std::string_view text, int line);

}  // namespace platform::sim
