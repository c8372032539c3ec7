#pragma once

#include <nlohmann/json.hpp>

#include "platform/archicad_sim/Session.hpp"

namespace DG::Automation {
struct DialogState;
}

namespace platform::sim {

// A dialog's state as a script's `dialog` line records it: {"title", "items"}, each item
// {"item", "kind", "enabled", "visible"}, with "text" for buttons, radio buttons and static
// texts, "checked" for radio buttons, and "selected" (the entry from 1, 0 for none) and
// "entries" ([{"text", "icon"}]) for pop-ups and list views.
nlohmann::ordered_json DialogJson(const DG::Automation::DialogState& state);

// What a headless session gives: {"menus": [{"id", "menu", "command"}] in registration order,
// "report": [{"text", "alert"}] every report call in order, "shell": [{"verb", "target"}]
// every shell request in order, "project": the project as ProjectToJson gives it, "dialogs":
// the records of the script's `dialog` lines}.
nlohmann::ordered_json SessionDocument(const Session& session,
                                       const nlohmann::ordered_json& dialogs);

}  // namespace platform::sim
