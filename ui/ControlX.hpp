#pragma once

#include <functional>
#include <utility>

#include "platform/dg/Panel.hpp"
#include "ui/DGXObserver.hpp"

namespace valkor::ac::dgx {

class IconCache;

// Base of the typed controls: one DG item of a panel, observed, with a click callback. X is the
// concrete control, DGItem the DG item class. Not copyable; the panel and the icon cache (may be
// null for controls without icons) must outlive the control, and so must whatever the
// callbacks point at.
template <class X, class DGItem>
class ControlX {
public:
    // Throws DG::ItemError when the panel has no such item or it is of another kind.
    ControlX(const DG::Panel& panel, short itemNumber, IconCache* iconCache)
        : observer(this, iconCache), item(panel, itemNumber) {
        item.Attach(observer);
    }
    virtual ~ControlX() = default;
    ControlX(const ControlX&) = delete;
    ControlX& operator=(const ControlX&) = delete;

    // For enabling, showing, selecting entries and reading states.
    DGItem& GetItem() { return item; }
    const DGItem& GetItem() const { return item; }

    // Called on every click by the user; an empty callback is not called.
    void SetClickCallback(std::function<void()> callback) { clickCallback = std::move(callback); }

protected:
    // A user's pick; nothing here.
    virtual void OnChanged() {}
    // A user's click: the click callback.
    virtual void OnClicked() {
        if (clickCallback) {
            clickCallback();
        }
    }

    IconCache* GetIconCache() const { return observer.GetIconCache(); }

private:
    friend class DGXObserver<ControlX>;

    // Declared before the item, so that the item (which detaches it) goes first.
    DGXObserver<ControlX> observer;
    DGItem item;
    std::function<void()> clickCallback;
};

}  // namespace valkor::ac::dgx
