/*
 * Acts on open dialogs as a user would and reads them back as plain state or PNG images. An act
 * finds its item through the dialog's PanelCore, refuses with Error what a user could not do,
 * sends the user's event and then rethrows what a handler threw meanwhile. The hook and the list
 * of running modal dialogs are process-wide statics, reached through the detail functions by
 * whatever code runs a modal dialog.
 */
#include "platform/dg/Automation.hpp"

#include <QBuffer>
#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QImage>
#include <QImageWriter>
#include <QPixmap>
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "platform/dg/ModalDialog.hpp"
#include "platform/dg/qt/ModalState.hpp"
#include "platform/dg/qt/PanelCore.hpp"

namespace DG {

namespace detail {

namespace {

// Built at first use, so a hook can be set even from another file's static initialiser.
std::function<void(ModalDialog&)>& Hook() {
    static std::function<void(ModalDialog&)> hook;
    return hook;
}

std::vector<ModalDialog*>& OpenDialogs() {
    static std::vector<ModalDialog*> open;
    return open;
}

}  // namespace

const std::function<void(ModalDialog&)>& ModalHook() {
    return Hook();
}

// The pointer is borrowed: LeaveModal must follow before the dialog is destroyed, or
// InnermostModal would return a dangling one.
void EnterModal(ModalDialog& dialog) {
    OpenDialogs().push_back(&dialog);
}

void LeaveModal(ModalDialog& dialog) {
    // Erases by value, not from the end: with A and then B open, leaving A first keeps B
    // innermost.
    std::erase(OpenDialogs(), &dialog);
}

ModalDialog* InnermostModal() {
    return OpenDialogs().empty() ? nullptr : OpenDialogs().back();
}

}  // namespace detail

namespace Automation {

namespace {

using detail::ItemCore;
using detail::PanelCore;

// The item, when a user could act on it.
ItemCore& ActionableItem(const PanelCore& panel, short number) {
    ItemCore* item = panel.Find(number);
    if (item == nullptr) {
        throw Error(panel.Name() + ": no item " + std::to_string(number) + " (it has " +
                    std::to_string(panel.ItemCount()) + ")");
    }
    // Tested before visibility, so an item both disabled and hidden is reported as disabled.
    if (!item->IsEnabled()) {
        throw Error(panel.Name() + ": " + item->Label() + " is disabled");
    }
    if (!item->IsVisible()) {
        throw Error(panel.Name() + ": " + item->Label() + " is hidden");
    }
    return *item;
}

// A handler's exception during the act leaves the act.
void RethrowFailure(PanelCore& panel) {
    if (std::exception_ptr failure = panel.TakeFailure()) {
        std::rethrow_exception(failure);
    }
}

}  // namespace

void SetModalHook(std::function<void(ModalDialog&)> hook) {
    detail::Hook() = std::move(hook);
}

ModalDialog* CurrentModalDialog() {
    return detail::InnermostModal();
}

bool IsOpen(const ModalDialog& dialog) {
    return detail::PanelAccess::Core(dialog).IsOpen();
}

void Click(ModalDialog& dialog, short item) {
    PanelCore& panel = detail::PanelAccess::Core(dialog);
    ItemCore* target = panel.Find(item);
    // The kind is tested before the state, so a disabled item of the wrong kind is reported for
    // its kind. A missing item passes here and is refused by ActionableItem.
    if (target != nullptr && !target->TakesClicks()) {
        throw Error(panel.Name() + ": " + target->Label() +
                    " takes no clicks (only buttons, icon buttons and radio buttons do)");
    }
    ActionableItem(panel, item).UserClick();
    RethrowFailure(panel);
}

void Pick(ModalDialog& dialog, short item, short entry) {
    PanelCore& panel = detail::PanelAccess::Core(dialog);
    ItemCore* target = panel.Find(item);
    if (target != nullptr && !target->TakesPicks()) {
        throw Error(panel.Name() + ": " + target->Label() +
                    " has no entries to pick (only pop-ups and list views do)");
    }
    // The cast rests on the TakesPicks test above; for a missing item ActionableItem throws before
    // the cast is reached.
    auto& list = static_cast<detail::ListCore&>(ActionableItem(panel, item));
    // With 3 entries, 1 to 3 pass, and 0 and 4 throw.
    if (entry < 1 || entry > list.Count()) {
        throw Error(panel.Name() + ": " + list.Label() + " has no entry " + std::to_string(entry) +
                    " (it has " + std::to_string(list.Count()) + ")");
    }
    list.UserPick(entry);
    RethrowFailure(panel);
}

void CloseWindow(ModalDialog& dialog) {
    PanelCore& panel = detail::PanelAccess::Core(dialog);
    if (!panel.IsOpen()) {
        throw Error(panel.Name() + " is not open");
    }
    panel.Window().close();
    RethrowFailure(panel);
}

void DeliverPendingEvents() {
    if (QCoreApplication::instance() == nullptr) {
        return;
    }
    QCoreApplication::processEvents();
    // Outside any event loop processEvents leaves deferred deletions for a loop to come.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

DialogState Describe(const ModalDialog& dialog) {
    const PanelCore& panel = detail::PanelAccess::Core(dialog);
    const QDialog& window = panel.Window();
    DialogState state;
    state.title = window.windowTitle().toStdString();
    // Qt's geometry leaves out the window's title bar and borders, which frameGeometry would
    // include.
    const QRect frame = window.geometry();
    state.frame = {frame.x(), frame.y(), frame.width(), frame.height()};
    state.items.resize(static_cast<std::size_t>(panel.ItemCount()));
    for (short number = 1; number <= panel.ItemCount(); ++number) {
        // The unchecked dereference needs the numbers 1 to ItemCount to have no gaps. Item 1 fills
        // items[0].
        panel.Find(number)->Describe(state.items[static_cast<std::size_t>(number) - 1]);
    }
    return state;
}

namespace {

QImage Rendered(const PanelCore& panel) {
    // The grab paints the widgets where they stand, so the layout must come first.
    panel.LayOutAll();
    return panel.Window().grab().toImage();
}

}  // namespace

void Screenshot(const ModalDialog& dialog, const std::filesystem::path& path) {
    const PanelCore& panel = detail::PanelAccess::Core(dialog);
    const QImage image = Rendered(panel);
    // The format is fixed, so the path's extension does not choose it.
    QImageWriter writer(QString::fromStdU16String(path.u16string()), "png");
    if (image.isNull() || !writer.write(image)) {
        throw Error(panel.Name() + ": the screenshot cannot be written to " + path.string() + ": " +
                    writer.errorString().toStdString());
    }
}

std::string ScreenshotPng(const ModalDialog& dialog) {
    const PanelCore& panel = detail::PanelAccess::Core(dialog);
    const QImage image = Rendered(panel);
    QByteArray bytes;
    // Writes straight into bytes, which is declared first and so outlives the buffer.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "png");
    if (image.isNull() || !writer.write(image)) {
        throw Error(panel.Name() +
                    ": the screenshot cannot be rendered: " + writer.errorString().toStdString());
    }
    // Copies by length, so the zero bytes inside a PNG survive.
    return bytes.toStdString();
}

}  // namespace Automation
}  // namespace DG
