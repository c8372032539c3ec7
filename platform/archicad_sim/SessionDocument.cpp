/*
 * Builds the JSON that a session leaves behind, from a snapshot of a dialog's state and from the
 * session's own records. DialogJson passes every item through ItemJson, which adds to four common
 * members those that the item's kind calls for. SessionDocument only reads the session and puts
 * the dialog records it is given in unchanged. The objects are ordered_json, so their members come
 * out in the order in which they are written here.
 */
#include "platform/archicad_sim/SessionDocument.hpp"

#include <string>
#include <utility>

#include "platform/dg/Automation.hpp"
#include "platform/resources/DialogResource.hpp"
#include "platform/shell/ShellRequests.hpp"
#include "platform/simulator/SimulatedProject.hpp"

namespace platform::sim {

namespace {

using resources::DialogItemKind;
using resources::DialogItemKindName;

bool IsKind(const std::string& kind, DialogItemKind expected) {
    return kind == DialogItemKindName(expected);
}

nlohmann::ordered_json ItemJson(const DG::Automation::ItemState& item) {
    nlohmann::ordered_json json{{"item", item.number},
                                {"kind", item.kind},
                                {"enabled", item.enabled},
                                {"visible", item.visible}};
    const bool radio = IsKind(item.kind, DialogItemKind::RadioButton);
    if (radio || IsKind(item.kind, DialogItemKind::Button) ||
        IsKind(item.kind, DialogItemKind::StaticText)) {
        json["text"] = item.text;
    }
    // A radio button gets both "text" and "checked"; an icon button gets "checked" alone, since
    // the branch above does not take it.
    if (radio || IsKind(item.kind, DialogItemKind::IconButton)) {
        json["checked"] = item.checked;
    }
    const bool listView = IsKind(item.kind, DialogItemKind::SingleSelListView);
    if (listView || IsKind(item.kind, DialogItemKind::PopUp)) {
        json["selected"] = item.selected;
        nlohmann::ordered_json entries = nlohmann::ordered_json::array();
        for (const DG::Automation::EntryState& entry : item.entries) {
            nlohmann::ordered_json shown{{"text", entry.text}, {"icon", entry.hasIcon}};
            // A list view's entries also carry a caption; a pop-up's keep to text and icon.
            if (listView) {
                shown["caption"] = entry.caption;
            }
            entries.push_back(std::move(shown));
        }
        // Set even when there are no entries, so a reader finds an array, perhaps empty, for
        // either kind.
        json["entries"] = std::move(entries);
    }
    return json;
}

}  // namespace

nlohmann::ordered_json DialogJson(const DG::Automation::DialogState& state) {
    nlohmann::ordered_json items = nlohmann::ordered_json::array();
    for (const DG::Automation::ItemState& item : state.items) {
        items.push_back(ItemJson(item));
    }
    return {{"title", state.title}, {"items", std::move(items)}};
}

nlohmann::ordered_json SessionDocument(const Session& session,
                                       const nlohmann::ordered_json& dialogs) {
    nlohmann::ordered_json menus = nlohmann::ordered_json::array();
    for (const MenuCommand& command : session.Commands()) {
        // nlohmann takes a braced list of pairs that each start with a string as an object, so
        // this appends one object, not nested arrays.
        menus.push_back({{"id", command.id}, {"menu", command.menu}, {"command", command.command}});
    }
    nlohmann::ordered_json report = nlohmann::ordered_json::array();
    for (const ReportEntry& entry : session.Host().Environment().Reports()) {
        report.push_back({{"text", entry.text}, {"alert", entry.alert}});
    }
    nlohmann::ordered_json shellRequests = nlohmann::ordered_json::array();
    for (const shell::Request& request : shell::Requests()) {
        shellRequests.push_back({{"verb", request.verb}, {"target", request.target}});
    }
    return {{"menus", std::move(menus)},
            {"report", std::move(report)},
            {"shell", std::move(shellRequests)},
            {"project", ProjectToJson(session.Host().Project())},
            {"dialogs", dialogs}};
}

}  // namespace platform::sim
