#pragma once

#include <memory>
#include <vector>

#include "platform/host/UniString.hpp"
#include "platform/resources/DialogResource.hpp"

namespace DG {

class Panel;
class ItemObserver;

namespace detail {
class ItemCore;
}

// One item of a panel, by number. Several item objects may refer to the same panel item; each
// keeps its own observers, and events name it as their source. Not copyable. An item object
// must not outlive its panel: once the panel is gone every call throws std::logic_error.
class Item {
public:
    virtual ~Item();
    Item(const Item&) = delete;
    Item& operator=(const Item&) = delete;

    short GetId() const { return number; }

    void Enable() { SetStatus(true); }
    void Disable() { SetStatus(false); }
    void SetStatus(bool enabled);
    bool IsEnabled() const;

    void Show() { SetVisibility(true); }
    void Hide() { SetVisibility(false); }
    void SetVisibility(bool visible);
    // Whether the program shows the item (also while its dialog is not on the screen).
    bool IsVisible() const;

    // The item's size as it is shown, in pixels.
    short GetWidth() const;
    short GetHeight() const;

    // Shown when the pointer rests on the item, once tool tips are enabled.
    void SetTooltip(const GS::UniString& text);

    // The observer receives this item's events until it is detached or either side is
    // destroyed; attaching twice counts once. Not owned.
    void Attach(ItemObserver& observer);
    void Detach(ItemObserver& observer);

protected:
    // Throws DG::ItemError when the panel has no item of that number or it is of another kind.
    Item(const Panel& panel, short itemNumber, platform::resources::DialogItemKind kind);

    detail::ItemCore& Core() const;

private:
    friend class detail::ItemCore;
    friend class ItemObserver;

    std::shared_ptr<detail::ItemCore> core;
    short number;
    std::vector<ItemObserver*> observers;
};

}  // namespace DG
