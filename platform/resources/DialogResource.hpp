#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace platform::resources {

// The kinds of dialog items a dialog resource can hold. The values are stored in compiled
// images: never renumber them.
enum class DialogItemKind : std::uint32_t {
    Button = 1,
    IconButton = 2,
    RadioButton = 3,
    PopUp = 4,
    SingleSelListView = 5,
    StaticText = 6,
    Separator = 7,
    Picture = 8,
};

// "button", "iconButton", "radioButton", "popUp", "listView", "staticText", "separator",
// "picture"; "unknown" for a value that names no kind.
const char* DialogItemKindName(DialogItemKind kind);

// True for the values above.
bool IsDialogItemKind(std::uint32_t value);

// Pixel rectangle, relative to the dialog's client area.
struct PixelRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// One item of a dialog; item numbers are positions in DialogResource::items, from 1.
struct DialogItemResource {
    DialogItemKind kind = DialogItemKind::StaticText;
    PixelRect rect;
    std::string text;        // UTF-8: button, radio button and static-text caption
    std::int32_t image = 0;  // icon number (icon button) or picture number (picture); 0: none
    std::int32_t group = 0;  // radio group; 0: none
    std::int32_t style = 0;  // separator style
    // Further values of the item's kind: a pop-up's three, or a list view's six (0, 2, image
    // width, image height, entry width, entry height); unused ones are 0.
    std::array<std::int32_t, 6> values{};

    friend bool operator==(const DialogItemResource&, const DialogItemResource&) = default;
};

struct DialogResource {
    std::string title;  // UTF-8
    PixelRect frame;    // position on the screen and size of the client area
    std::vector<DialogItemResource> items;

    friend bool operator==(const DialogResource&, const DialogResource&) = default;
};

}  // namespace platform::resources
