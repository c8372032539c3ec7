/*
 * Connects an item object to the core its panel holds for that number, and to its observers. The
 * state lives in the core, so several item objects for one number act on the same item. Item and
 * observer point at each other, and both lists must change together.
 */
#include "platform/dg/Item.hpp"

#include <algorithm>
#include <string>

#include "platform/dg/Errors.hpp"
#include "platform/dg/ItemObserver.hpp"
#include "platform/dg/qt/PanelCore.hpp"
#include "platform/dg/qt/QtText.hpp"

namespace DG {

Item::Item(const Panel& panel, short itemNumber, platform::resources::DialogItemKind kind)
    : number(itemNumber) {
    const detail::PanelCore& owner = detail::PanelAccess::Core(panel);
    std::shared_ptr<detail::ItemCore> found = owner.Share(itemNumber);
    if (!found) {
        throw ItemError(owner.Name() + ": no item " + std::to_string(itemNumber) + " (it has " +
                        std::to_string(owner.ItemCount()) + ")");
    }
    if (found->Kind() != kind) {
        throw ItemError(owner.Name() + ": item " + std::to_string(itemNumber) + " is of kind " +
                        found->KindName() + ", not " +
                        platform::resources::DialogItemKindName(kind));
    }
    // Registered only after both checks: a constructor that throws runs no destructor, which would
    // leave a dangling entry in the core. Shared ownership keeps the core alive as long as this
    // object.
    core = std::move(found);
    core->AddItemObject(*this);
}

Item::~Item() {
    // Clears the observers' side directly, because Detach would erase from the list being walked.
    for (ItemObserver* observer : observers) {
        std::erase(observer->items, this);
    }
    core->RemoveItemObject(*this);
}

detail::ItemCore& Item::Core() const {
    return *core;
}

void Item::SetStatus(bool enabled) {
    core->SetEnabled(enabled);
}

bool Item::IsEnabled() const {
    return core->IsEnabled();
}

void Item::SetVisibility(bool visible) {
    core->SetVisible(visible);
}

bool Item::IsVisible() const {
    return core->IsVisible();
}

short Item::GetWidth() const {
    return core->Width();
}

short Item::GetHeight() const {
    return core->Height();
}

void Item::SetTooltip(const GS::UniString& text) {
    core->SetToolTip(detail::ToQString(text));
}

void Item::Attach(ItemObserver& observer) {
    // Attaching the same observer twice leaves one entry in each list.
    if (std::ranges::find(observers, &observer) == observers.end()) {
        observers.push_back(&observer);
        observer.items.push_back(this);
    }
}

void Item::Detach(ItemObserver& observer) {
    // Erasing an absent entry does nothing, so detaching an observer that was not attached is
    // harmless.
    std::erase(observers, &observer);
    std::erase(observer.items, this);
}

}  // namespace DG
