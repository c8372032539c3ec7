/*
 * Puts Qt buttons behind the button, icon button and radio button items. Each core creates its
 * widget as a child of the dialog's window, connects the widget's clicked signal to SendClick, and
 * finally calls Adopt, which places the widget and watches its events. Program calls act on the
 * widget directly, while UserClick goes through the widget's own click, so a simulated click takes
 * the same path as a real one.
 */
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <utility>

#include "platform/dg/Errors.hpp"
#include "platform/dg/qt/IconData.hpp"
#include "platform/dg/qt/ItemCore.hpp"
#include "platform/dg/qt/PanelCore.hpp"
#include "platform/dg/qt/QtText.hpp"

namespace DG::detail {

using platform::resources::DialogItemKind;
using platform::resources::DialogItemResource;

namespace {

QPushButton* NewPushButton(QWidget& parent) {
    auto* button = new QPushButton(&parent);  // owned by the window
    // Return does not press a button of its own accord: every click is the user's.
    button->setAutoDefault(false);
    return button;
}

// What push buttons and radio buttons share: a text, clicks and the description.
template <typename Base>
class TextButtonCore : public Base {
public:
    // The widget has to exist before the base is built, which is why the derived classes create it
    // in a delegating constructor.
    TextButtonCore(PanelCore& panel, short number, const DialogItemResource& item,
                   QAbstractButton* button)
        : Base(panel, number, item), button(button) {
        button->setText(Utf8ToQString(item.text));
    }

    void SetText(const QString& text) override {
        // The window owns the button, so this raw pointer dangles once the dialog is gone; the
        // check has to come before each use.
        this->RequireAlive();
        button->setText(text);
    }
    QString Text() const override {
        this->RequireAlive();
        return button->text();
    }

    bool TakesClicks() const override { return true; }
    // Emits the same signals as a mouse click, and does nothing while the button is disabled.
    void UserClick() override { button->click(); }

    void Describe(Automation::ItemState& state) const override {
        // Also serves as the check that the dialog still exists: it throws before the button is
        // read.
        ItemCore::Describe(state);
        state.text = button->text().toStdString();
        state.checked = button->isChecked();
    }

private:
    QAbstractButton* button;
};

class ButtonCore : public TextButtonCore<TextCore> {
public:
    ButtonCore(PanelCore& panel, short number, const DialogItemResource& item, QWidget& parent)
        : ButtonCore(panel, number, item, NewPushButton(parent)) {}

private:
    ButtonCore(PanelCore& panel, short number, const DialogItemResource& item, QPushButton* button)
        : TextButtonCore(panel, number, item, button) {
        // The button is the context object too, so the connection ends with the widget.
        QObject::connect(button, &QPushButton::clicked, button, [this] { SendClick(); });
        Adopt(button, item.rect);
    }
};

class IconButtonCoreImpl : public IconButtonCore {
public:
    IconButtonCoreImpl(PanelCore& panel, short number, const DialogItemResource& item,
                       QWidget& parent)
        : IconButtonCore(panel, number, item), button(NewPushButton(parent)) {
        // Image number 0 means no icon. For another number, an image that cannot be loaded makes
        // the constructor throw; the button is already a child of the window and is deleted with
        // it.
        if (item.image != 0) {
            const Icon icon = IconAccess::FromModule(panel.Module(), item.image,
                                                     platform::resources::ResourceType::Icon);
            if (icon.IsEmpty()) {
                throw ResourceError(panel.ResourceLabel() + ": " + Label() + " names icon " +
                                    std::to_string(item.image) +
                                    ", which the module does not have or cannot decode");
            }
            Show(icon);
        }
        QObject::connect(button, &QPushButton::clicked, button, [this] { SendClick(); });
        Adopt(button, item.rect);
    }

    void SetIcon(const Icon& icon) override {
        RequireAlive();
        Show(icon);
    }

    bool TakesClicks() const override { return true; }
    void UserClick() override { button->click(); }

private:
    void Show(const Icon& icon) {
        const QPixmap* pixmap = IconAccess::NativePixmap(icon);
        // An empty icon has neither pixmap nor native icon, so past this check both pointers can
        // be dereferenced.
        if (pixmap == nullptr) {
            button->setIcon(QIcon());
            return;
        }
        button->setIcon(*IconAccess::NativeIcon(icon));
        // Without this Qt would use the style's default icon size and shrink a larger picture.
        button->setIconSize(pixmap->size());
    }

    QPushButton* button;
};

class RadioCoreImpl : public TextButtonCore<RadioCore> {
public:
    RadioCoreImpl(PanelCore& panel, short number, const DialogItemResource& item, QWidget& parent)
        : RadioCoreImpl(panel, number, item, new QRadioButton(&parent)) {}

    void Select() override {
        RequireAlive();
        // Keeps toggled from setting becameChecked. Otherwise the flag would stay true after a
        // program's selection, and the user's next click on this checked button would be reported
        // as a change.
        const QSignalBlocker quiet(radio);
        radio->setChecked(true);
    }
    bool IsSelected() const override {
        RequireAlive();
        return radio->isChecked();
    }

private:
    RadioCoreImpl(PanelCore& panel, short number, const DialogItemResource& item,
                  QRadioButton* radio)
        : TextButtonCore(panel, number, item, radio), radio(radio) {
        // Groups come from the resource, not from sharing a window; one that stands alone is a
        // group of its own, so that a click never unchecks it.
        radio->setAutoExclusive(false);
        // Group 0 maps to the negated item number: item 7 gets group -7, which no other item
        // shares and no positive resource group can equal.
        panel.RadioGroup(item.group != 0 ? item.group : -number).addButton(radio);
        // A click toggles first, then reports the click.
        QObject::connect(radio, &QRadioButton::toggled, radio,
                         [this](bool checked) { becameChecked = checked; });
        QObject::connect(radio, &QRadioButton::clicked, radio, [this] {
            // Read and cleared before any handler runs, so a handler that causes another click
            // starts from a clean flag. Clicking an unchecked button gives click and change;
            // clicking a checked one toggles nothing and gives the click alone.
            const bool changed = std::exchange(becameChecked, false);
            SendClick();
            if (changed) {
                SendChange();
            }
        });
        Adopt(radio, item.rect);
    }

    QRadioButton* radio;
    // Carries the result of toggled to the clicked signal that follows it.
    bool becameChecked = false;
};

}  // namespace

std::shared_ptr<ItemCore> MakeButtonCore(PanelCore& panel, short number,
                                         const DialogItemResource& item, QWidget& parent) {
    switch (item.kind) {
        case DialogItemKind::Button:
            return std::make_shared<ButtonCore>(panel, number, item, parent);
        case DialogItemKind::IconButton:
            return std::make_shared<IconButtonCoreImpl>(panel, number, item, parent);
        default:
            // Any other kind becomes a radio button, so callers must pass one of the three button
            // kinds.
            return std::make_shared<RadioCoreImpl>(panel, number, item, parent);
    }
}

}  // namespace DG::detail
