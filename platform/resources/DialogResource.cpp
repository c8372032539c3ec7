/*
 * Gives dialog item kinds their names and tells whether a raw number is a kind at all.
 */
#include "platform/resources/DialogResource.hpp"

namespace platform::resources {

const char* DialogItemKindName(DialogItemKind kind) {
    // Without a default, compilers can warn about a kind that has no name here.
    switch (kind) {
        case DialogItemKind::Button:
            return "button";
        case DialogItemKind::IconButton:
            return "iconButton";
        case DialogItemKind::RadioButton:
            return "radioButton";
        case DialogItemKind::PopUp:
            return "popUp";
        case DialogItemKind::SingleSelListView:
            return "listView";
        case DialogItemKind::StaticText:
            return "staticText";
        case DialogItemKind::Separator:
            return "separator";
        case DialogItemKind::Picture:
            return "picture";
    }
    return "unknown";
}

// A range test is enough while the kinds run without gaps: 1 to 8 pass, 0 and 9 do not.
bool IsDialogItemKind(std::uint32_t value) {
    return value >= static_cast<std::uint32_t>(DialogItemKind::Button) &&
           value <= static_cast<std::uint32_t>(DialogItemKind::Picture);
}

}  // namespace platform::resources
