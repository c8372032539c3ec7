#include <gtest/gtest.h>

#include <QImage>
#include <QRect>
#include <memory>
#include <optional>
#include <string>

#include "platform/dg/Automation.hpp"
#include "platform/dg/Button.hpp"
#include "platform/dg/IconButton.hpp"
#include "platform/dg/Picture.hpp"
#include "platform/dg/PopUp.hpp"
#include "platform/dg/RadioButton.hpp"
#include "platform/dg/Separator.hpp"
#include "platform/dg/SingleSelListView.hpp"
#include "platform/dg/StaticText.hpp"
#include "platform/resources/ResourceModules.hpp"
#include "resources/ResourceIds.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/platform/TestPictures.hpp"
#include "tests/ui/AddOnDialogFixture.hpp"

namespace bpm::testing {
namespace {

namespace automation = DG::Automation;
namespace items = brenk::resources::main_dialog;
using platform::resources::DialogItemKind;
using platform::resources::DialogResource;
using platform::resources::PixelRect;

class DialogLayoutTest : public SampleCatalogueTest {
protected:
    DialogLayoutTest() { OpenDialog(); }
    ~DialogLayoutTest() override { automation::SetModalHook({}); }

    DialogResource Resource() const {
        return platform::resources::LoadDialog(resources.Id(), brenk::resources::MainDialog)
            .value();
    }
};

// Where an item shows: its resource rectangle, but a pop-up only as high as its first further
// value (the rest is room for its open list).
PixelRect ShownRect(const platform::resources::DialogItemResource& item) {
    PixelRect rect = item.rect;
    if (item.kind == DialogItemKind::PopUp) {
        rect.height = item.values[0];
    }
    return rect;
}

TEST_F(DialogLayoutTest, TheDialogIsLaidOutAndLabelledAsItsResourceSays) {
    const DialogResource resource = Resource();
    const automation::DialogState state = automation::Describe(*dialog);
    EXPECT_EQ(state.title, "Brenk Termékkezelő");
    EXPECT_EQ(state.frame, (PixelRect{50, 50, 896, 631}));
    ASSERT_EQ(state.items.size(), 24u);
    ASSERT_EQ(resource.items.size(), 24u);
    for (std::size_t i = 0; i < resource.items.size(); ++i) {
        const auto& item = resource.items[i];
        const automation::ItemState& shown = state.items[i];
        SCOPED_TRACE("item " + std::to_string(i + 1));
        EXPECT_EQ(shown.kind, platform::resources::DialogItemKindName(item.kind));
        EXPECT_EQ(shown.rect, ShownRect(item));
        if (shown.number != items::SecondSymbolRadio) {
            EXPECT_EQ(shown.text, item.text);
        }
    }
    // The texts the dialog sets itself come from the add-on's string resources.
    EXPECT_EQ(state.items[items::SecondSymbolRadio - 1].text, " Üres 2D szimbólum");
    EXPECT_EQ(state.items[items::CreateButton - 1].text, "Létrehozás");
    EXPECT_EQ(state.items[items::InformationButton - 1].text, "Termékinformáció megjelenítése...");
    EXPECT_EQ(state.items[items::UsagePopUp - 1].entries.at(0).text, "ArchiCAD Fal eszközként");
}

// An item object of the item's own kind, to hide it with.
std::unique_ptr<DG::Item> ItemObject(const DG::Panel& panel, short number, DialogItemKind kind) {
    switch (kind) {
        case DialogItemKind::Button:
            return std::make_unique<DG::Button>(panel, number);
        case DialogItemKind::IconButton:
            return std::make_unique<DG::IconButton>(panel, number);
        case DialogItemKind::RadioButton:
            return std::make_unique<DG::RadioButton>(panel, number);
        case DialogItemKind::PopUp:
            return std::make_unique<DG::PopUp>(panel, number);
        case DialogItemKind::SingleSelListView:
            return std::make_unique<DG::SingleSelListView>(panel, number);
        case DialogItemKind::StaticText:
            return std::make_unique<DG::StaticText>(panel, number);
        case DialogItemKind::Separator:
            return std::make_unique<DG::Separator>(panel, number);
        case DialogItemKind::Picture:
            return std::make_unique<DG::Picture>(panel, number);
    }
    return nullptr;
}

TEST_F(DialogLayoutTest, OnTheScreenEveryItemLiesAtItsRectangle) {
    const DialogResource resource = Resource();
    const TempFolder pictures;
    std::optional<QImage> whole;
    automation::SetModalHook([&](DG::ModalDialog& shown) {
        const auto shot = [&shown, &pictures](const std::string& name) {
            const auto file = pictures / (name + ".png");
            automation::Screenshot(shown, file);
            return QImage(QString::fromStdString(file.string()))
                .convertToFormat(QImage::Format_RGB32);
        };
        whole = shot("dialog");
        ASSERT_EQ(whole->size(), QSize(896, 631));
        for (std::size_t i = 0; i < resource.items.size(); ++i) {
            const auto number = static_cast<short>(i + 1);
            SCOPED_TRACE("item " + std::to_string(number));
            const std::unique_ptr<DG::Item> item =
                ItemObject(shown, number, resource.items[i].kind);
            item->Hide();
            const QImage without = shot("without" + std::to_string(number));
            item->Show();
            const PixelRect rect = ShownRect(resource.items[i]);
            const QRect expected(rect.x, rect.y, rect.width, rect.height);
            const QRect changed = Difference(*whole, without);
            EXPECT_FALSE(changed.isNull()) << "the item shows nothing";
            EXPECT_TRUE(expected.contains(changed))
                << "changed " << changed.x() << ", " << changed.y() << ", " << changed.width()
                << " x " << changed.height();
        }
        shown.Abort();
    });
    dialog->Invoke();
    ASSERT_TRUE(whole);
}

}  // namespace
}  // namespace bpm::testing
