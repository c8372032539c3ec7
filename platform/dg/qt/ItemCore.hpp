#pragma once

// Internal to bpm_dg: the Qt side of the items of a panel. The public item classes forward to
// these; DG::Automation acts through them.

#include <QPoint>
#include <QString>
#include <QWidget>
#include <memory>
#include <vector>

#include "platform/dg/Automation.hpp"
#include "platform/dg/Icon.hpp"
#include "platform/dg/Types.hpp"
#include "platform/resources/DialogResource.hpp"

namespace DG {
class Item;
}

namespace DG::detail {

class PanelCore;

bool ToolTipsEnabled();

// One item of a panel. The panel and the item objects that refer to it share it; when the panel
// goes first it is orphaned, and every call that needs the widget throws std::logic_error.
class ItemCore {
public:
    ItemCore(PanelCore& panel, short number, const platform::resources::DialogItemResource& item);
    virtual ~ItemCore();
    ItemCore(const ItemCore&) = delete;
    ItemCore& operator=(const ItemCore&) = delete;

    short Number() const { return number; }
    platform::resources::DialogItemKind Kind() const { return kind; }
    const char* KindName() const;
    // "item 12 (popUp)", for messages.
    std::string Label() const;

    // Both throw std::logic_error once the panel is gone.
    PanelCore& Panel() const;
    QWidget& Widget() const;
    void RequireAlive() const { Widget(); }
    // Called by the panel before its widgets go.
    void Orphan();

    void SetEnabled(bool enabled);
    bool IsEnabled() const;
    void SetVisible(bool visible);
    bool IsVisible() const;
    short Width() const;
    short Height() const;
    void SetToolTip(const QString& text) { toolTip = text; }

    // Acting as a user: the kinds that take them override these (the defaults say so).
    virtual bool TakesClicks() const { return false; }
    virtual void UserClick() {}
    virtual bool TakesPicks() const { return false; }
    virtual void UserPick(short /*entry*/) {}

    virtual void Describe(Automation::ItemState& state) const;

    // Hands the widget what the item still holds back; see ListCore.
    virtual void Flush() const {}
    // Flush, and lays the widget out now where it would do so later: what a look at the item
    // (a screenshot) must show, such as a list's scroll bar.
    virtual void LayOut() const { Flush(); }

    // The item objects that refer to this item; events go to their observers.
    void AddItemObject(Item& item);
    void RemoveItemObject(Item& item);

    // Events from the Qt side: each observer in turn; a handler's exception stops the event and
    // goes to the panel.
    void SendClick();
    void SendChange();
    void SendMouseMove();
    // Shows the tool tip for a point of `watched` (the widget or a part of it); false when tool
    // tips are off or there is no text.
    bool ShowToolTip(QWidget& watched, const QPoint& position, const QPoint& globalPosition);

protected:
    // Takes the item's widget (a child of the panel's window), places it at its rectangle and
    // watches its events (and those of `eventSource` where that differs, e.g. a viewport).
    void Adopt(QWidget* widget, const platform::resources::PixelRect& rect,
               QWidget* eventSource = nullptr);

    // The tool tip at a point of `watched` before the observers have their say.
    virtual QString DefaultToolTip(QWidget& watched, const QPoint& position) const;

private:
    template <typename SendTo>
    void Send(SendTo&& sendTo);

    PanelCore* panel;
    short number;
    platform::resources::DialogItemKind kind;
    QWidget* widget = nullptr;
    QString toolTip;
    std::vector<Item*> itemObjects;
};

class TextCore : public ItemCore {
public:
    using ItemCore::ItemCore;
    virtual void SetText(const QString& text) = 0;
    virtual QString Text() const = 0;
};

class RadioCore : public TextCore {
public:
    using TextCore::TextCore;
    virtual void Select() = 0;
    virtual bool IsSelected() const = 0;
};

class IconButtonCore : public ItemCore {
public:
    using ItemCore::ItemCore;
    virtual void SetIcon(const Icon& icon) = 0;
    virtual void SetChecked(bool checked) = 0;
    virtual bool IsChecked() const = 0;
};

// Entries from 1; the index helpers read LastItem, and give -1 (no row) for an index that names
// no entry. A list may hold appended entries back from the widget until another call, the event
// loop, a description or a screenshot needs them there (Flush): a pop-up the last one, a list
// view all that were appended since.
class ListCore : public ItemCore {
public:
    using ItemCore::ItemCore;
    // Appends an empty entry, held back until it is needed in the widget.
    void Append();
    virtual void Delete(short index) = 0;
    virtual void SetEntryText(short index, const QString& text) = 0;
    virtual void SetEntryIcon(short index, const Icon& icon) = 0;
    virtual short Count() const = 0;
    virtual short Selected() const = 0;
    virtual void Select(short index) = 0;

    bool TakesPicks() const override { return true; }

protected:
    int Row(short index) const;
    // Holds a new empty entry back, after those already held (a list may first hand those over).
    virtual void Hold() = 0;

private:
    bool flushRequested = false;
};

class ListViewCore : public ListCore {
public:
    using ListCore::ListCore;
    virtual void SetEntryCaption(short index, const QString& caption) = 0;
};

// The item of a resource, as a child of `parent`. Throws DG::ResourceError naming the item when
// a picture or icon it needs is missing.
std::shared_ptr<ItemCore> MakeItemCore(PanelCore& panel, short number,
                                       const platform::resources::DialogItemResource& item,
                                       QWidget& parent);
std::shared_ptr<ItemCore> MakeButtonCore(PanelCore& panel, short number,
                                         const platform::resources::DialogItemResource& item,
                                         QWidget& parent);
std::shared_ptr<ItemCore> MakeListCore(PanelCore& panel, short number,
                                       const platform::resources::DialogItemResource& item,
                                       QWidget& parent);
std::shared_ptr<ItemCore> MakeListViewCore(PanelCore& panel, short number,
                                           const platform::resources::DialogItemResource& item,
                                           QWidget& parent);
std::shared_ptr<ItemCore> MakeStaticCore(PanelCore& panel, short number,
                                         const platform::resources::DialogItemResource& item,
                                         QWidget& parent);

}  // namespace DG::detail
