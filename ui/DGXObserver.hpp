#pragma once

#include "platform/dg/ItemObserver.hpp"
#include "platform/host/UniString.hpp"

namespace valkor::ac::dgx {

class IconCache;

// The observer a control attaches to its DG item: a pick reaches the control's OnChanged, a click
// its OnClicked, each before DG's own handling. Pointer moves and tool-tip requests are left to
// DG. The control and the cache are not owned; both outlive the observer.
template <class C>
class DGXObserver : public DG::ItemObserver {
public:
    DGXObserver(C* control, IconCache* iconCache) : control(control), iconCache(iconCache) {}

    short SpecChanged(const DG::ItemChangeEvent& event) override {
        control->OnChanged();
        return DG::ItemObserver::SpecChanged(event);
    }

    short SpecClicked(const DG::ItemClickEvent& event) override {
        control->OnClicked();
        return DG::ItemObserver::SpecClicked(event);
    }

    void ItemMouseMoved(const DG::ItemMouseMoveEvent& /*event*/) override {}
    void ItemToolTipRequested(const DG::ItemHelpEvent& /*event*/,
                              GS::UniString* /*toolTip*/) override {}

    IconCache* GetIconCache() const { return iconCache; }

private:
    C* control;
    IconCache* iconCache;
};

}  // namespace valkor::ac::dgx
