#pragma once

// Acting on dialogs as a user would, for tests and the scripted simulator: clicks and picks send
// the events a user's would, and refuse what a user could not do.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/resources/DialogResource.hpp"

namespace DG {

class ModalDialog;

namespace Automation {

// An act a user could not do (no such item, an item of another kind, a disabled or hidden
// item, an entry out of range, a dialog that is not open) or a screenshot that failed. The
// message names the dialog, the item and the entry.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct EntryState {
    EntryState() = default;
    EntryState(std::string text, bool hasIcon, std::string caption = {})
        : text(std::move(text)), hasIcon(hasIcon), caption(std::move(caption)) {}

    std::string text;  // UTF-8
    bool hasIcon = false;
    std::string caption;  // list views: the second text; UTF-8

    friend bool operator==(const EntryState&, const EntryState&) = default;
};

struct ItemState {
    short number = 0;
    std::string kind;  // as platform::resources::DialogItemKindName
    bool enabled = false;
    bool visible = false;  // shown by the program (also while the dialog is not on the screen)
    platform::resources::PixelRect rect;  // as shown, in the dialog's client area
    std::string text;                     // buttons, radio buttons and static texts; UTF-8
    bool checked = false;                 // radio buttons and icon buttons
    short selected = 0;                   // pop-ups and list views: the entry from 1; 0 none
    std::vector<EntryState> entries;      // pop-ups and list views
};

struct DialogState {
    std::string title;                     // UTF-8
    platform::resources::PixelRect frame;  // the client area on the screen
    std::vector<ItemState> items;          // by number: items[n - 1] is item n
};

// Called inside every ModalDialog::Invoke once the dialog is shown. The hook may act on the
// dialog and close it; when it returns and the dialog is still open, the modal loop runs until
// it closes. An exception from the hook closes the dialog and leaves Invoke. An empty function
// removes the hook.
void SetModalHook(std::function<void(ModalDialog&)> hook);

// Installs a modal hook for a scope and removes it however the scope ends.
class ModalHookScope {
public:
    explicit ModalHookScope(std::function<void(ModalDialog&)> hook) {
        SetModalHook(std::move(hook));
    }
    ~ModalHookScope() { SetModalHook({}); }
    ModalHookScope(const ModalHookScope&) = delete;
    ModalHookScope& operator=(const ModalHookScope&) = delete;
};

// The innermost modal dialog whose Invoke runs; null when none does. A dialog closed from the
// hook (Abort, a click on a closing button) stays current until its Invoke returns.
ModalDialog* CurrentModalDialog();

// Whether the dialog is open: shown and not yet closed. False as soon as it is asked to close,
// also while its Invoke has still to return.
bool IsOpen(const ModalDialog& dialog);

// Clicks a button, an icon button or a radio button, with the events of a user's click. Throws
// Error for an item that is missing, of another kind, disabled or hidden. An exception from a
// handler leaves this call (the dialog closes).
void Click(ModalDialog& dialog, short item);

// Picks entry `entry` (from 1) of a pop-up or a list view; an entry other than the selected one
// gives SpecChanged. Throws Error as Click does, and for an entry out of range.
void Pick(ModalDialog& dialog, short item, short entry);

// Closes the dialog as the window's close button does; no item gets an event. Throws Error when
// the dialog is not open.
void CloseWindow(ModalDialog& dialog);

DialogState Describe(const ModalDialog& dialog);

// Delivers what the application's event loop would deliver between two commands: the window
// system's events and the posted ones, deferred deletions among them. A run without an event
// loop calls it after each command, or they pile up for as long as the application lives.
void DeliverPendingEvents();

// Renders the dialog's client area, as it would be on the screen, into a PNG file. Throws Error
// with the reason when the file cannot be written.
void Screenshot(const ModalDialog& dialog, const std::filesystem::path& path);

// The same rendering as the bytes of a PNG file, for a caller that writes the file its own way.
// Throws Error when the dialog cannot be rendered or encoded.
std::string ScreenshotPng(const ModalDialog& dialog);

}  // namespace Automation
}  // namespace DG
