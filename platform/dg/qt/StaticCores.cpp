/*
 * Builds the dialog items that only show something: text, separators and pictures. MakeStaticCore
 * picks a core by item kind, and the core's constructor creates its Qt widget under the given
 * parent, sets it up and passes it to Adopt with the item's rectangle. Only the text core keeps
 * its widget for later calls; the other two are finished once constructed.
 */
#include <QFrame>
#include <QLabel>
#include <QPalette>
#include <QRect>
#include <QRegion>

#include "platform/dg/Errors.hpp"
#include "platform/dg/qt/IconData.hpp"
#include "platform/dg/qt/ItemCore.hpp"
#include "platform/dg/qt/PanelCore.hpp"
#include "platform/dg/qt/QtText.hpp"

namespace DG::detail {

using platform::resources::DialogItemKind;
using platform::resources::DialogItemResource;

namespace {

class StaticTextCore : public TextCore {
public:
    StaticTextCore(PanelCore& panel, short number, const DialogItemResource& item, QWidget& parent)
        : TextCore(panel, number, item), label(new QLabel(&parent)) {
        label->setText(Utf8ToQString(item.text));
        // Without this QLabel guesses the format from the content, and item text that looks like
        // markup would be rendered as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        Adopt(label, item.rect);
    }

    void SetText(const QString& text) override {
        RequireAlive();
        label->setText(text);
    }
    QString Text() const override {
        RequireAlive();
        return label->text();
    }

    // The base call runs first, so the label's current text, as UTF-8, is what the state ends up
    // with.
    void Describe(Automation::ItemState& state) const override {
        ItemCore::Describe(state);
        state.text = label->text().toStdString();
    }

private:
    // A child of the parent widget, which deletes it; SetText and Text call RequireAlive before
    // they use it.
    QLabel* label;
};

class SeparatorCore : public ItemCore {
public:
    SeparatorCore(PanelCore& panel, short number, const DialogItemResource& item, QWidget& parent)
        : ItemCore(panel, number, item) {
        auto* frame = new QFrame(&parent);  // owned by the window
        if (item.style == 2) {
            frame->setFrameStyle(QFrame::Box | QFrame::Sunken);
        } else {
            // The longer side gives the direction: 200 x 1 becomes a horizontal line, 1 x 80 a
            // vertical one, and a square counts as horizontal.
            frame->setFrameStyle(
                (item.rect.width >= item.rect.height ? QFrame::HLine : QFrame::VLine) |
                QFrame::Plain);
            // A plain frame is drawn in the WindowText colour, so replacing that with Mid softens
            // the line. The palette is a copy and has to be set back.
            QPalette palette = frame->palette();
            palette.setColor(QPalette::WindowText, palette.color(QPalette::Mid));
            frame->setPalette(palette);
        }
        frame->setLineWidth(1);
        // A frame lies over the items it surrounds: the clicks are theirs, and so is the inside,
        // which would otherwise be painted again with every change of an item within.
        frame->setAttribute(Qt::WA_TransparentForMouseEvents);
        // The mask keeps only the ring of the border. With a frame width of 2, a 100 x 40 item
        // loses an inner 96 x 36 rectangle. The width is read after the style and line width are
        // set, since both determine it.
        if (item.style == 2) {
            const QRect outer(0, 0, item.rect.width, item.rect.height);
            const int border = frame->frameWidth();
            const QRect inner = outer.adjusted(border, border, -border, -border);
            frame->setMask(QRegion(outer).subtracted(QRegion(inner)));
        }
        Adopt(frame, item.rect);
    }
};

class PictureCore : public ItemCore {
public:
    PictureCore(PanelCore& panel, short number, const DialogItemResource& item, QWidget& parent)
        : ItemCore(panel, number, item) {
        auto* label = new QLabel(&parent);  // owned by the window
        label->setAlignment(Qt::AlignCenter);
        // Image 0 means no picture and leaves the label blank; any other number has to load, or
        // construction fails.
        if (item.image != 0) {
            const Icon picture = IconAccess::FromModule(panel.Module(), item.image,
                                                        platform::resources::ResourceType::Picture);
            // The label already has its parent here, so it is still deleted when this throws.
            if (picture.IsEmpty()) {
                throw ResourceError(panel.ResourceLabel() + ": " + Label() + " names picture " +
                                    std::to_string(item.image) +
                                    ", which the module does not have or cannot decode");
            }
            label->setPixmap(*IconAccess::NativePixmap(picture));
        }
        Adopt(label, item.rect);
    }
};

}  // namespace

// Every kind without a case of its own becomes a picture, so a new static kind needs a case before
// the default.
std::shared_ptr<ItemCore> MakeStaticCore(PanelCore& panel, short number,
                                         const DialogItemResource& item, QWidget& parent) {
    switch (item.kind) {
        case DialogItemKind::StaticText:
            return std::make_shared<StaticTextCore>(panel, number, item, parent);
        case DialogItemKind::Separator:
            return std::make_shared<SeparatorCore>(panel, number, item, parent);
        default:
            return std::make_shared<PictureCore>(panel, number, item, parent);
    }
}

}  // namespace DG::detail
