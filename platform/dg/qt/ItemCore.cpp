/*
 * Gives a dialog item its Qt widget and carries events from that widget to the observers of the
 * item objects that refer to it. A derived core builds its widget and passes it to Adopt, which
 * sets the geometry and installs an event filter; tool-tip and pointer events then come back
 * through ShowToolTip and SendMouseMove. Clicks, changes, moves and tool-tip requests all leave
 * through Send, which stops at the first exception and leaves it with the panel. Orphan cuts the
 * links to panel and widget, after which Widget and Panel throw while Send quietly does nothing.
 */
#include "platform/dg/qt/ItemCore.hpp"

#include <QEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/dg/Item.hpp"
#include "platform/dg/ItemObserver.hpp"
#include "platform/dg/qt/PanelCore.hpp"
#include "platform/dg/qt/QtText.hpp"

namespace DG::detail {

using platform::resources::DialogItemKind;

namespace {

// Hands the tool-tip and pointer-move events of an item's widgets to the item.
class ItemEvents : public QObject {
public:
    ItemEvents(ItemCore& item, QObject* parent) : QObject(parent), item(item) {}

    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::ToolTip) {
            auto* help = static_cast<QHelpEvent*>(event);
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget == nullptr || !item.ShowToolTip(*widget, help->pos(), help->globalPos())) {
                // A tip left over from another spot would otherwise stay up where this one has no
                // text.
                QToolTip::hideText();
            }
            // Consumed even without a text, so that the widget does not go on to handle the tool
            // tip itself.
            return true;
        }
        if (event->type() == QEvent::MouseMove) {
            item.SendMouseMove();
        }
        // The move is only observed: the widget still needs it for its own hover and drag
        // handling.
        return false;
    }

private:
    ItemCore& item;
};

}  // namespace

ItemCore::ItemCore(PanelCore& panel, short number,
                   const platform::resources::DialogItemResource& item)
    : panel(&panel), number(number), kind(item.kind) {}

ItemCore::~ItemCore() = default;

const char* ItemCore::KindName() const {
    return platform::resources::DialogItemKindName(kind);
}

std::string ItemCore::Label() const {
    return "item " + std::to_string(number) + " (" + KindName() + ")";
}

PanelCore& ItemCore::Panel() const {
    if (panel == nullptr) {
        throw std::logic_error("DG item " + std::to_string(number) +
                               ": its dialog no longer exists");
    }
    return *panel;
}

QWidget& ItemCore::Widget() const {
    if (widget == nullptr) {
        throw std::logic_error("DG item " + std::to_string(number) +
                               ": its dialog no longer exists");
    }
    return *widget;
}

// Item objects may still share this core afterwards. Number, Kind and Label keep working, as they
// touch neither pointer.
void ItemCore::Orphan() {
    panel = nullptr;
    widget = nullptr;
}

void ItemCore::Adopt(QWidget* adopted, const platform::resources::PixelRect& rect,
                     QWidget* eventSource) {
    widget = adopted;
    widget->setGeometry(rect.x, rect.y, rect.width, rect.height);
    auto* events = new ItemEvents(*this, widget);  // owned by the widget
    // A scrolling view receives pointer events on its viewport, not on itself, hence the second
    // widget; it is null for the kinds that have none.
    for (QWidget* watched : {widget, eventSource}) {
        if (watched != nullptr) {
            // Without tracking, Qt reports moves only while a mouse button is down.
            watched->setMouseTracking(true);
            watched->installEventFilter(events);
        }
    }
}

void ItemCore::SetEnabled(bool enabled) {
    Widget().setEnabled(enabled);
}

bool ItemCore::IsEnabled() const {
    return Widget().isEnabled();
}

void ItemCore::SetVisible(bool visible) {
    Widget().setHidden(!visible);
}

bool ItemCore::IsVisible() const {
    // Asks for the item's own hidden flag: isVisible() would be false for each item while the
    // window is not yet shown.
    return !Widget().isHidden();
}

short ItemCore::Width() const {
    return static_cast<short>(Widget().width());
}

short ItemCore::Height() const {
    return static_cast<short>(Widget().height());
}

void ItemCore::Describe(Automation::ItemState& state) const {
    const QWidget& shown = Widget();
    state.number = number;
    state.kind = KindName();
    state.enabled = shown.isEnabled();
    state.visible = !shown.isHidden();
    state.rect = {shown.x(), shown.y(), shown.width(), shown.height()};
}

void ItemCore::AddItemObject(Item& item) {
    itemObjects.push_back(&item);
}

void ItemCore::RemoveItemObject(Item& item) {
    std::erase(itemObjects, &item);
}

// Calls sendTo for each attached pair of item object and observer, in order of attachment. A
// failure still waiting in the panel blocks further events, so when a SpecClicked handler throws,
// the ButtonClicked round of the same click is not sent.
template <typename SendTo>
void ItemCore::Send(SendTo&& sendTo) {
    if (panel == nullptr || panel->HasFailure()) {
        return;
    }
    // Handlers may attach, detach or destroy item objects and observers: each target is checked
    // again just before its turn.
    std::vector<std::pair<Item*, ItemObserver*>> targets;
    // Works from a copy, since a handler that changes either list would invalidate iterators into
    // it. An observer attached during the event is first called at the next one.
    for (Item* item : itemObjects) {
        for (ItemObserver* observer : item->observers) {
            targets.emplace_back(item, observer);
        }
    }
    for (const auto& [item, observer] : targets) {
        // The item is looked up before its observers are read: once it has left itemObjects, its
        // pointer may dangle.
        const bool attached = std::ranges::find(itemObjects, item) != itemObjects.end() &&
                              std::ranges::find(item->observers, observer) != item->observers.end();
        if (!attached) {
            continue;
        }
        try {
            sendTo(*item, *observer);
        } catch (...) {
            // Nothing may unwind through Qt's event handling: the exception waits in the panel
            // for Invoke or the automation call, and the dialog closes.
            panel->Fail(std::current_exception());
            return;
        }
    }
}

void ItemCore::SendClick() {
    Send([](Item& item, ItemObserver& observer) { observer.SpecClicked(ItemClickEvent(item)); });
    // Runs as a second round, after the observers have had SpecClicked. Radio buttons get only the
    // first round.
    if (kind == DialogItemKind::Button || kind == DialogItemKind::IconButton) {
        Send([](Item& item, ItemObserver& observer) {
            if (auto* buttonObserver = dynamic_cast<ButtonItemObserver*>(&observer)) {
                buttonObserver->ButtonClicked(ButtonClickEvent(item));
            }
        });
    }
}

void ItemCore::SendChange() {
    Send([](Item& item, ItemObserver& observer) { observer.SpecChanged(ItemChangeEvent(item)); });
}

void ItemCore::SendMouseMove() {
    Send([](Item& item, ItemObserver& observer) {
        observer.ItemMouseMoved(ItemMouseMoveEvent(item));
    });
}

QString ItemCore::DefaultToolTip(QWidget& /*watched*/, const QPoint& /*position*/) const {
    return toolTip;
}

bool ItemCore::ShowToolTip(QWidget& watched, const QPoint& position, const QPoint& globalPosition) {
    if (!ToolTipsEnabled() || panel == nullptr) {
        return false;
    }
    // One text is passed along the observers, so each sees what the one before left in it; if it
    // ends up empty, no tip is shown.
    GS::UniString text = ToUniString(DefaultToolTip(watched, position));
    Send([&text](Item& item, ItemObserver& observer) {
        observer.ItemToolTipRequested(ItemHelpEvent(item), &text);
    });
    if (text.IsEmpty()) {
        return false;
    }
    QToolTip::showText(globalPosition, ToQString(text), &watched);
    return true;
}

// Turns an index from 1 into a row from 0, counting entries still held back. With 3 entries, 1
// gives 0, 3 gives 2, and 0 or 4 gives -1; LastItem gives 2, or -1 when the list is empty.
int ListCore::Row(short index) const {
    const short count = Count();
    if (index == LastItem) {
        return count - 1;
    }
    return index >= 1 && index <= count ? index - 1 : -1;
}

void ListCore::Append() {
    RequireAlive();
    if (Count() >= MaxListEntries) {
        return;
    }
    Hold();
    // The event loop hands it over, so that what the program appends and leaves is shown.
    if (flushRequested) {
        return;
    }
    // One queued call serves a whole run of appends: 500 in a row post a single Flush.
    flushRequested = true;
    QMetaObject::invokeMethod(
        &Widget(),
        [this] {
            // Cleared first, so that an append from here on queues a call of its own.
            flushRequested = false;
            Flush();
        },
        Qt::QueuedConnection);
}

std::shared_ptr<ItemCore> MakeItemCore(PanelCore& panel, short number,
                                       const platform::resources::DialogItemResource& item,
                                       QWidget& parent) {
    switch (item.kind) {
        case DialogItemKind::Button:
        case DialogItemKind::IconButton:
        case DialogItemKind::RadioButton:
            return MakeButtonCore(panel, number, item, parent);
        case DialogItemKind::PopUp:
        case DialogItemKind::SingleSelListView:
            return MakeListCore(panel, number, item, parent);
        case DialogItemKind::StaticText:
        case DialogItemKind::Separator:
        case DialogItemKind::Picture:
            return MakeStaticCore(panel, number, item, parent);
    }
    throw std::logic_error("DG: an item kind without widgets");
}

}  // namespace DG::detail
