/*
 * Builds a dialog window and its items from a checked resource, then runs it modally. Open shows
 * the window and RunLoop blocks in a local event loop until Close hides the window and ends that
 * loop. An exception from a handler is stored by Fail, which also closes the panel, and is handed
 * out later by TakeFailure. On teardown the items are orphaned before the window is destroyed,
 * since item objects elsewhere may still share them.
 */
#include "platform/dg/qt/PanelCore.hpp"

#include <QCoreApplication>
#include <QFont>
#include <climits>
#include <string>
#include <utility>

#include "platform/dg/Application.hpp"
#include "platform/dg/Errors.hpp"
#include "platform/dg/qt/QtText.hpp"

namespace DG::detail {

namespace {

// One pixel size for every dialog, so that texts fit their rectangles alike on every screen.
constexpr int FontPixelSize = 11;

platform::resources::DialogResource LoadChecked(ResourceModule module, short dialogResource,
                                                const std::string& label) {
    if (platform::resources::FindModule(module) == nullptr) {
        throw ResourceError("resource module " + std::to_string(module) + " is not registered");
    }
    auto dialog = platform::resources::LoadDialog(module, dialogResource);
    if (!dialog) {
        throw ResourceError("resource module " + std::to_string(module) + " has no dialog " +
                            std::to_string(dialogResource));
    }
    if (dialog->frame.width < 1 || dialog->frame.height < 1) {
        throw ResourceError(label + " has an empty client area (" +
                            std::to_string(dialog->frame.width) + " x " +
                            std::to_string(dialog->frame.height) + ")");
    }
    // Item numbers are shorts counted from 1, so 32767 is the highest that the casts in this class
    // can carry.
    if (dialog->items.size() > static_cast<std::size_t>(SHRT_MAX)) {
        throw ResourceError(label + " has more than " + std::to_string(SHRT_MAX) + " items");
    }
    // A width or height of 0 passes; only negative sizes are refused.
    for (std::size_t i = 0; i < dialog->items.size(); ++i) {
        const auto& rect = dialog->items[i].rect;
        if (rect.width < 0 || rect.height < 0) {
            throw ResourceError(label + ": item " + std::to_string(i + 1) + " has a negative size");
        }
    }
    return *dialog;
}

}  // namespace

PanelCore::PanelCore(ResourceModule module, short dialogResource)
    : module(module),
      resourceLabel("dialog " + std::to_string(dialogResource) + " of resource module " +
                    std::to_string(module)) {
    const platform::resources::DialogResource dialog =
        LoadChecked(module, dialogResource, resourceLabel);
    name = "dialog " + std::to_string(dialogResource) + " \"" + dialog.title + "\"";

    // Qt needs its application object before the first widget. The resource is loaded earlier, so
    // a bad one throws before a window exists.
    EnsureApplication();
    window = std::make_unique<QDialog>();
    window->setWindowTitle(Utf8ToQString(dialog.title));
    // Set before the items are made, so that the child widgets inherit it.
    QFont font = window->font();
    font.setPixelSize(FontPixelSize);
    window->setFont(font);
    window->setGeometry(dialog.frame.x, dialog.frame.y, dialog.frame.width, dialog.frame.height);
    window->setFixedSize(dialog.frame.width, dialog.frame.height);
    // A dialog dismissed by the user finishes without a call to Close, so this ends the modal loop
    // in that case too.
    QObject::connect(window.get(), &QDialog::finished, window.get(), [this] { Close(); });

    items.reserve(dialog.items.size());
    // The destructor does not run when a constructor throws, so the items made so far are orphaned
    // here.
    try {
        for (std::size_t i = 0; i < dialog.items.size(); ++i) {
            items.push_back(
                MakeItemCore(*this, static_cast<short>(i + 1), dialog.items[i], *window));
        }
    } catch (...) {
        Dismantle();
        throw;
    }
}

PanelCore::~PanelCore() {
    Dismantle();
}

void PanelCore::Dismantle() {
    // The widgets may still signal while they go: their items must hear nothing by then.
    for (const auto& item : items) {
        item->Orphan();
    }
    window.reset();
}

ItemCore* PanelCore::Find(short number) const {
    if (number < 1 || number > ItemCount()) {
        return nullptr;
    }
    return items[static_cast<std::size_t>(number) - 1].get();
}

// Unlike the plain pointer from Find, the result keeps the item alive beyond the panel, though
// orphaned by then.
std::shared_ptr<ItemCore> PanelCore::Share(short number) const {
    if (number < 1 || number > ItemCount()) {
        return nullptr;
    }
    return items[static_cast<std::size_t>(number) - 1];
}

QButtonGroup& PanelCore::RadioGroup(int group) {
    // A new group number inserts a null pointer, and the reference lets the new group be stored in
    // that same slot.
    QButtonGroup*& found = radioGroups[group];
    if (found == nullptr) {
        found = new QButtonGroup(window.get());  // owned by the window
        found->setExclusive(true);
    }
    return *found;
}

void PanelCore::FlushAll() const {
    for (const auto& item : items) {
        item->Flush();
    }
}

void PanelCore::LayOutAll() const {
    for (const auto& item : items) {
        item->LayOut();
    }
    // Layouts that their widgets have asked for (a scroll area's bars among them) come as
    // posted events; the window system's input is not among them.
    QCoreApplication::sendPostedEvents();
}

// Returns once the window is shown; RunLoop does the waiting.
void PanelCore::Open() {
    FlushAll();
    open = true;
    window->setWindowModality(Qt::ApplicationModal);
    window->show();
}

void PanelCore::RunLoop() {
    // A panel closed between Open and here, by a failing handler for example, must not start a
    // loop that nothing would end.
    if (!open) {
        return;
    }
    QEventLoop modalLoop;
    loop = &modalLoop;
    modalLoop.exec(QEventLoop::DialogExec);
    loop = nullptr;
}

void PanelCore::Close() {
    if (!open) {
        return;
    }
    // Cleared before hiding, so that a Close triggered by the hiding returns at once.
    open = false;
    window->hide();
    if (loop != nullptr) {
        loop->exit();
    }
}

// Exceptions must not pass through Qt's event loop, so they are parked here. A later one is
// dropped in favour of the first.
void PanelCore::Fail(std::exception_ptr caught) {
    if (!failure) {
        failure = std::move(caught);
    }
    Close();
}

std::exception_ptr PanelCore::TakeFailure() {
    return std::exchange(failure, nullptr);
}

}  // namespace DG::detail
