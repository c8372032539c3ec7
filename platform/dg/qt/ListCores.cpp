#include <QComboBox>
#include <QSignalBlocker>
#include <algorithm>
#include <memory>
#include <optional>

#include "platform/dg/qt/IconData.hpp"
#include "platform/dg/qt/ItemCore.hpp"
#include "platform/dg/qt/PanelCore.hpp"

namespace DG::detail {

using platform::resources::DialogItemKind;
using platform::resources::DialogItemResource;

namespace {

// Every change the program makes to a list runs with the widget's signals blocked, so that the
// signals that do arrive are the user's.
class PopUpCore : public ListCore {
public:
    PopUpCore(PanelCore& panel, short number, const DialogItemResource& item, QWidget& parent)
        : ListCore(panel, number, item), popUp(new QComboBox(&parent)) {
        platform::resources::PixelRect shown = item.rect;
        // The first further value is the height of the closed pop-up; the rectangle's height
        // is room for the open list.
        if (item.values[0] > 0 && item.values[0] < shown.height) {
            shown.height = item.values[0];
        }
        iconBound = QSize(std::max(1, shown.width - 32), std::max(1, shown.height - 8));
        QObject::connect(popUp, &QComboBox::currentIndexChanged, popUp, [this] { SendChange(); });
        Adopt(popUp, shown);
    }

    void Delete(short index) override {
        RequireAlive();
        if (index == AllItems) {
            pending.reset();
        }
        Flush();
        const QSignalBlocker quiet(popUp);
        if (index == AllItems) {
            popUp->clear();
            largestIcon = QSize();
        } else if (const int row = Row(index); row >= 0) {
            popUp->removeItem(row);
        }
    }

    void SetEntryText(short index, const QString& text) override {
        RequireAlive();
        const int row = Row(index);
        if (row == popUp->count() && pending) {
            pending->text = text;
        } else if (row >= 0) {
            const QSignalBlocker quiet(popUp);
            popUp->setItemText(row, text);
        }
    }

    void SetEntryIcon(short index, const Icon& icon) override {
        RequireAlive();
        const int row = Row(index);
        const QIcon* native = IconAccess::NativeIcon(icon);
        const QSize size = native != nullptr ? QSize(icon.GetWidth(), icon.GetHeight()) : QSize();
        if (row == popUp->count() && pending) {
            pending->icon = native != nullptr ? *native : QIcon();
            pending->iconSize = size;
        } else if (row >= 0) {
            const QSignalBlocker quiet(popUp);
            popUp->setItemIcon(row, native != nullptr ? *native : QIcon());
            Fit(size);
        }
    }

    short Count() const override {
        RequireAlive();
        return static_cast<short>(popUp->count() + (pending ? 1 : 0));
    }

    short Selected() const override {
        RequireAlive();
        Flush();
        return static_cast<short>(popUp->currentIndex() + 1);
    }

    void Select(short index) override {
        RequireAlive();
        Flush();
        if (const int row = Row(index); row >= 0) {
            const QSignalBlocker quiet(popUp);
            popUp->setCurrentIndex(row);
        }
    }

    void UserPick(short entry) override {
        Flush();
        popUp->setCurrentIndex(entry - 1);
    }

    void Flush() const override {
        if (!pending) {
            return;
        }
        const QSignalBlocker quiet(popUp);
        popUp->addItem(pending->icon, pending->text);
        const QSize iconSize = pending->iconSize;
        pending.reset();
        Fit(iconSize);
    }

    void Describe(Automation::ItemState& state) const override {
        ItemCore::Describe(state);
        state.selected = Selected();
        for (int row = 0; row < popUp->count(); ++row) {
            state.entries.push_back(
                {popUp->itemText(row).toStdString(), !popUp->itemIcon(row).isNull()});
        }
    }

protected:
    void Hold() override {
        Flush();
        pending.emplace();
    }

private:
    // The entry appended last, until another call needs it in the widget: handed over whole,
    // it costs the widget one insertion instead of an insertion and two changes.
    struct Pending {
        QString text;
        QIcon icon;
        QSize iconSize;
    };

    // The pop-up shows its icons at the size of the largest since it was last emptied, as far
    // as it has room; the size changes only when an icon is larger than all before.
    void Fit(QSize iconSize) const {
        if (iconSize.isEmpty()) {
            return;
        }
        const QSize wanted = largestIcon.expandedTo(iconSize).boundedTo(iconBound);
        if (wanted != largestIcon) {
            largestIcon = wanted;
            popUp->setIconSize(wanted);
        }
    }

    QComboBox* popUp;
    QSize iconBound;
    mutable QSize largestIcon;
    mutable std::optional<Pending> pending;
};

}  // namespace

std::shared_ptr<ItemCore> MakeListCore(PanelCore& panel, short number,
                                       const DialogItemResource& item, QWidget& parent) {
    if (item.kind == DialogItemKind::PopUp) {
        return std::make_shared<PopUpCore>(panel, number, item, parent);
    }
    return MakeListViewCore(panel, number, item, parent);
}

}  // namespace DG::detail
