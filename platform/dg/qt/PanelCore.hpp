#pragma once

// Internal to bpm_dg: the Qt side of a panel, its window and its modal state.

#include <QButtonGroup>
#include <QDialog>
#include <QEventLoop>
#include <QString>
#include <exception>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/dg/Panel.hpp"
#include "platform/dg/qt/ItemCore.hpp"

namespace DG::detail {

class PanelCore {
public:
    // Throws DG::ResourceError when the resource cannot be used.
    PanelCore(ResourceModule module, short dialogResource);
    ~PanelCore();
    PanelCore(const PanelCore&) = delete;
    PanelCore& operator=(const PanelCore&) = delete;

    QDialog& Window() const { return *window; }
    ResourceModule Module() const { return module; }
    // `dialog 31000 "Brenk Termékkezelő"`, for messages.
    const std::string& Name() const { return name; }
    // "dialog 31000 of resource module 2", for the messages of DG::ResourceError.
    const std::string& ResourceLabel() const { return resourceLabel; }

    short ItemCount() const { return static_cast<short>(items.size()); }
    // Null for a number that names no item.
    ItemCore* Find(short number) const;
    std::shared_ptr<ItemCore> Share(short number) const;

    // Hands every item's held-back entries to the widgets.
    void FlushAll() const;
    // The same, and lays out the widgets that would do so later (before a look at them).
    void LayOutAll() const;

    // The exclusive group of a radio group number.
    QButtonGroup& RadioGroup(int group);

    bool IsOpen() const { return open; }
    // Shows the window modally.
    void Open();
    // Runs the modal loop until the window closes.
    void RunLoop();
    // Hides the window and ends the modal loop; nothing when it is not open.
    void Close();

    // A handler's exception: the first is kept until taken, and the window closes.
    void Fail(std::exception_ptr failure);
    std::exception_ptr TakeFailure();
    bool HasFailure() const { return failure != nullptr; }

private:
    void Dismantle();

    ResourceModule module;
    std::string name;
    std::string resourceLabel;
    std::unique_ptr<QDialog> window;
    std::vector<std::shared_ptr<ItemCore>> items;
    std::map<int, QButtonGroup*> radioGroups;
    bool open = false;
    QEventLoop* loop = nullptr;
    std::exception_ptr failure;
};

struct PanelAccess {
    static PanelCore& Core(const Panel& panel) { return *panel.core; }
};

}  // namespace DG::detail
