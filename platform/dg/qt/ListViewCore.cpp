#include <QItemSelectionModel>
#include <QListView>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "platform/dg/qt/EntryDelegate.hpp"
#include "platform/dg/qt/EntryModel.hpp"
#include "platform/dg/qt/IconData.hpp"
#include "platform/dg/qt/ItemCore.hpp"
#include "platform/dg/qt/PanelCore.hpp"

namespace DG::detail {

using platform::resources::DialogItemResource;

namespace {

// A list view over its own entries. Appended entries are held back until a call needs them in
// the view (see ListCore), and then handed over together: one insertion however many there are.
// Selection changes the program makes run with `quiet` set, so that the changes the handler
// passes on are the user's.
class ListViewCoreImpl : public ListViewCore {
public:
    ListViewCoreImpl(PanelCore& panel, short number, const DialogItemResource& item,
                     QWidget& parent)
        : ListViewCore(panel, number, item),
          list(new QListView(&parent)),
          model(new EntryModel(list)) {
        const QSize image(std::max(0, item.values[2]), std::max(0, item.values[3]));
        const QSize entry(item.values[4] > 0 ? item.values[4] : std::max(1, item.rect.width - 20),
                          item.values[5] > 0 ? item.values[5] : std::max(20, image.height() + 4));
        delegate = new EntryDelegate(image, entry, list);  // owned by the list
        list->setModel(model);
        list->setItemDelegate(delegate);
        list->setIconSize(image);
        list->setUniformItemSizes(true);
        list->setSelectionMode(QAbstractItemView::SingleSelection);
        list->setEditTriggers(QAbstractItemView::NoEditTriggers);
        list->setViewMode(QListView::ListMode);
        list->setMovement(QListView::Static);
        if (delegate->ShowsText()) {
            // Rows: one below the other, the view makes each as wide as itself, so that the
            // selection marks the whole row.
            list->setFlow(QListView::TopToBottom);
            list->setWrapping(false);
        } else {
            list->setFlow(QListView::LeftToRight);
            list->setWrapping(true);
        }
        list->setResizeMode(QListView::Adjust);
        list->setSpacing(0);
        QObject::connect(list->selectionModel(), &QItemSelectionModel::selectionChanged, list,
                         [this] {
                             if (!quiet) {
                                 SendChange();
                             }
                         });
        Adopt(list, item.rect, list->viewport());
    }

    void Delete(short index) override {
        RequireAlive();
        // Held-back entries are dropped here without ever reaching the model.
        if (index == AllItems) {
            pending.clear();
            const Quiet program(*this);
            model->Clear();
            return;
        }
        const int row = Row(index);
        if (row < 0) {
            return;
        }
        // With 3 entries in the model and 2 pending, index 5 is row 4 and erases pending slot 1,
        // the second one.
        if (row >= model->Count()) {
            pending.erase(pending.begin() + (row - model->Count()));
            return;
        }
        const Quiet program(*this);
        // Asked before the removal, while the row still names this entry. Selected may flush, but
        // appended entries go behind the existing ones, so the row stays right.
        const bool selected = Selected() == row + 1;
        model->Remove(row);
        // Qt would select a neighbour; the user picked none.
        if (selected) {
            list->clearSelection();
        }
    }

    void SetEntryText(short index, const QString& text) override {
        SetEntry(index, &EntryModel::Entry::text, text, Qt::DisplayRole);
    }

    void SetEntryIcon(short index, const Icon& icon) override {
        const QIcon* native = IconAccess::NativeIcon(icon);
        SetEntry(index, &EntryModel::Entry::icon, native != nullptr ? *native : QIcon(),
                 Qt::DecorationRole);
    }

    void SetEntryCaption(short index, const QString& caption) override {
        SetEntry(index, &EntryModel::Entry::caption, caption, EntryModel::CaptionRole);
    }

    short Count() const override {
        RequireAlive();
        return static_cast<short>(model->Count() + static_cast<int>(pending.size()));
    }

    // Gives the entry number from 1, or 0 when nothing is selected.
    short Selected() const override {
        RequireAlive();
        Flush();
        const QModelIndexList selected = list->selectionModel()->selectedIndexes();
        return selected.isEmpty() ? 0 : static_cast<short>(selected.first().row() + 1);
    }

    void Select(short index) override {
        RequireAlive();
        Flush();
        const Quiet program(*this);
        // Index 0 clears the selection, while another index that names no entry leaves it as it
        // was.
        if (index == 0) {
            list->clearSelection();
        } else if (const int row = Row(index); row >= 0) {
            const QModelIndex entry = model->index(row);
            list->setCurrentIndex(entry);
            list->scrollTo(entry);
        }
    }

    // Runs without Quiet, so a changed selection reaches the observers just as a click would. The
    // flush comes first because the picked entry may still be pending.
    void UserPick(short entry) override {
        Flush();
        list->setCurrentIndex(model->index(entry - 1));
    }

    // Const, so that queries such as Selected can call it; pending and quiet are mutable for this
    // reason.
    void Flush() const override {
        if (!pending.empty()) {
            const Quiet program(*this);
            model->Append(pending);
        }
    }

    // The view lays its entries out, and sizes its scroll bar, from a timer.
    void LayOut() const override {
        Flush();
        list->doItemsLayout();
    }

    void Describe(Automation::ItemState& state) const override {
        ItemCore::Describe(state);
        state.selected = Selected();
        for (int row = 0; row < model->Count(); ++row) {
            const EntryModel::Entry& entry = model->At(row);
            state.entries.push_back(
                {entry.text.toStdString(), !entry.icon.isNull(), entry.caption.toStdString()});
        }
    }

protected:
    void Hold() override { pending.emplace_back(); }

    QString DefaultToolTip(QWidget& watched, const QPoint& position) const override {
        // Positions are in viewport coordinates, as indexAt expects. The entry's text serves as
        // the tip only where the delegate does not draw it.
        if (&watched == list->viewport() && !delegate->ShowsText()) {
            if (const QModelIndex entry = list->indexAt(position); entry.isValid()) {
                const QString& text = model->At(entry.row()).text;
                if (!text.isEmpty()) {
                    return text;
                }
            }
        }
        return ItemCore::DefaultToolTip(watched, position);
    }

private:
    // Marks what the program does to the selection, for the time of one call.
    class Quiet {
    public:
        explicit Quiet(const ListViewCoreImpl& core)
            : core(core), was(std::exchange(core.quiet, true)) {}
        ~Quiet() { core.quiet = was; }
        Quiet(const Quiet&) = delete;
        Quiet& operator=(const Quiet&) = delete;

    private:
        const ListViewCoreImpl& core;
        bool was;
    };

    // One part of an entry, held back or already in the view.
    template <typename Value>
    void SetEntry(short index, Value EntryModel::Entry::*part, const Value& value, int role) {
        RequireAlive();
        const int row = Row(index);
        if (row >= model->Count()) {
            pending[static_cast<std::size_t>(row - model->Count())].*part = value;
        } else if (row >= 0) {
            model->Set(row, part, value, role);
        }
    }

    QListView* list;
    EntryModel* model;  // owned by the list
    EntryDelegate* delegate;
    mutable std::vector<EntryModel::Entry> pending;
    mutable bool quiet = false;
};

}  // namespace

std::shared_ptr<ItemCore> MakeListViewCore(PanelCore& panel, short number,
                                           const DialogItemResource& item, QWidget& parent) {
    return std::make_shared<ListViewCoreImpl>(panel, number, item, parent);
}

}  // namespace DG::detail
