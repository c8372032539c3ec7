/*
 * Compares the add-on's main dialog with its resource in three ways: by the state the automation
 * layer reports, by screenshots with one item hidden at a time, and by the colours of pixels in
 * the two lists. The fixtures open the dialog in their constructors, so each test starts with a
 * filled one. The first two tests use the sample catalogue and take the expected rectangles from
 * the loaded resource; the list test uses the small catalogue, whose icon colours and texts are
 * known. Item numbers start at 1, whereas the vectors of items start at 0.
 */
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QRect>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
    // The base class is constructed first, so the host and the catalogue are in place before the
    // dialog opens.
    DialogLayoutTest() { OpenDialog(); }
    // The hook captures a test's locals by reference, so it must not outlive the test; it is
    // cleared even when an assertion ended the test early.
    ~DialogLayoutTest() override { automation::SetModalHook({}); }

    DialogResource Resource() const {
        // Read from the same resource module the fixture set up for the host. A dialog that cannot
        // be loaded makes value() throw, which fails the test.
        return platform::resources::LoadDialog(resources.Id(), brenk::resources::MainDialog)
            .value();
    }
};

// Where an item shows: its resource rectangle, but a pop-up only as high as its first further
// value (the rest is room for its open list).
PixelRect ShownRect(const platform::resources::DialogItemResource& item) {
    PixelRect rect = item.rect;
    if (item.kind == DialogItemKind::PopUp) {
        // For a pop-up the resource height includes the opened list, so comparing it unchanged
        // would expect far too tall an item.
        rect.height = item.values[0];
    }
    return rect;
}

TEST_F(DialogLayoutTest, TheDialogIsLaidOutAndLabelledAsItsResourceSays) {
    const DialogResource resource = Resource();
    // Describes the dialog without running it, so this test needs no modal loop.
    const automation::DialogState state = automation::Describe(*dialog);
    EXPECT_EQ(state.title, "Brenk Termékkezelő");
    EXPECT_EQ(state.frame, (PixelRect{50, 50, 896, 631}));
    // Both counts are asserted before the loop, which indexes the two vectors side by side.
    ASSERT_EQ(state.items.size(), 24u);
    ASSERT_EQ(resource.items.size(), 24u);
    for (std::size_t i = 0; i < resource.items.size(); ++i) {
        const auto& item = resource.items[i];
        const automation::ItemState& shown = state.items[i];
        SCOPED_TRACE("item " + std::to_string(i + 1));
        EXPECT_EQ(shown.kind, platform::resources::DialogItemKindName(item.kind));
        EXPECT_EQ(shown.rect, ShownRect(item));
        // The dialog replaces this one's text at run time, so it differs from the resource; the
        // text it must have is checked after the loop.
        if (shown.number != items::SecondSymbolRadio) {
            EXPECT_EQ(shown.text, item.text);
        }
    }
    // The texts the dialog sets itself come from the add-on's string resources.
    EXPECT_EQ(state.items[items::SecondSymbolRadio - 1].text, " Üres 2D szimbólum");
    EXPECT_EQ(state.items[items::CreateButton - 1].text, "Létrehozás");
    EXPECT_EQ(state.items[items::InformationButton - 1].text, "Termékinformáció megjelenítése...");
    // at() throws on an empty pop-up, so a dialog that failed to fill it fails the test instead of
    // reading past the end.
    EXPECT_EQ(state.items[items::UsagePopUp - 1].entries.at(0).text, "ArchiCAD Fal eszközként");
}

// An item object of the item's own kind, to hide it with.
std::unique_ptr<DG::Item> ItemObject(const DG::Panel& panel, short number, DialogItemKind kind) {
    // The object is attached to an existing item by panel and number, and its class has to fit the
    // item's kind. The caller uses the result unchecked, so a new kind needs a case here.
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

// An item's visible area is found by taking it away: the pixels that differ between the full
// picture and one without the item are the ones it draws, and they must lie inside its rectangle.
TEST_F(DialogLayoutTest, OnTheScreenEveryItemLiesAtItsRectangle) {
    const DialogResource resource = Resource();
    const TempFolder pictures;
    std::optional<QImage> whole;
    // The hook runs once Invoke has the dialog on the screen; the screenshots are taken from
    // within it.
    automation::SetModalHook([&](DG::ModalDialog& shown) {
        const auto shot = [&shown, &pictures](const std::string& name) {
            const auto file = pictures / (name + ".png");
            automation::Screenshot(shown, file);
            // Bringing each picture to one pixel format keeps the comparison from reporting
            // differences of format.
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
            // Shown again before the next round, so that each picture lacks exactly one item and
            // can be compared with the same full one.
            item->Show();
            const PixelRect rect = ShownRect(resource.items[i]);
            const QRect expected(rect.x, rect.y, rect.width, rect.height);
            const QRect changed = Difference(*whole, without);
            // Checked on its own because an item that draws nothing should be reported as such,
            // not as one in the wrong place.
            EXPECT_FALSE(changed.isNull()) << "the item shows nothing";
            EXPECT_TRUE(expected.contains(changed))
                << "changed " << changed.x() << ", " << changed.y() << ", " << changed.width()
                << " x " << changed.height();
        }
        // Ends the modal loop; without it Invoke below would not return.
        shown.Abort();
    });
    dialog->Invoke();
    // Proves that the hook ran. Otherwise a dialog that never came up would pass with nothing
    // checked.
    ASSERT_TRUE(whole);
}

// The two lists on the small catalogue: products as rows of 320 x 49 with a 90 x 45 image area,
// variations as tiles of 105 x 75 with a 95 x 65 one.
class ListLookTest : public SmallCatalogueTest {
protected:
    ListLookTest() { OpenDialog(); }

    QImage Shoot(const std::string& name) const {
        const auto file = pictures / (name + ".png");
        automation::Screenshot(*dialog, file);
        return QImage(QString::fromStdString(file.string())).convertToFormat(QImage::Format_RGB32);
    }

    // Where the list's entries start, inside its frame.
    static QPoint Inside(short item) {
        // The rectangles are in the dialog's coordinates, as the screenshot is. Anything but the
        // product list is taken for the variation list.
        const QRect rect =
            item == items::ProductList ? QRect(180, 155, 350, 417) : QRect(541, 155, 340, 285);
        return rect.topLeft() + QPoint(Frame, Frame);
    }

    // Pixels of the rectangle of about the colour (a file's icon may be a JPEG).
    static int PixelsLike(const QImage& image, const QRect& area, QColor colour) {
        // Sums the differences of the three channels and counts a pixel below 30. Against (200,
        // 90, 60), (205, 80, 70) differs by 25 and counts, while (210, 100, 70) differs by 30 and
        // does not. The loops include bottom() and right(), which in a QRect are the last row and
        // column inside it.
        int like = 0;
        for (int y = area.top(); y <= area.bottom(); ++y) {
            for (int x = area.left(); x <= area.right(); ++x) {
                const QColor pixel = image.pixelColor(x, y);
                like += std::abs(pixel.red() - colour.red()) +
                                    std::abs(pixel.green() - colour.green()) +
                                    std::abs(pixel.blue() - colour.blue()) <
                                30
                            ? 1
                            : 0;
            }
        }
        return like;
    }

    static constexpr int Frame = 2;  // at most
    TempFolder pictures;
};

TEST_F(ListLookTest, AProductRowIsMarkedAcrossTheListAndTilesNameTheirVariations) {
    DG::SingleSelListView products(*dialog, items::ProductList);
    // Entries count from 1, so this is the first product.
    products.SelectItem(1);
    // The captions are read in their plain colours: no tile highlighted.
    DG::SingleSelListView variations(*dialog, items::VariationList);
    // Entry 0 stands for no selection.
    variations.SelectItem(0);
    const QImage shot = Shoot("first");
    ASSERT_FALSE(shot.isNull());

    const QPoint rows = Inside(items::ProductList);
    // The marking's colour is sampled from the row itself, so the test does not depend on a
    // palette. The point lies right of the 90-pixel image area and near the row's top edge, away
    // from its text.
    const QColor marked = shot.pixelColor(rows + QPoint(150, 3));
    EXPECT_EQ(shot.pixelColor(rows + QPoint(340, 3)), marked) << "past the entry's 320 pixels";
    EXPECT_NE(shot.pixelColor(rows + QPoint(340, 49 + 3)), marked) << "the second row";
    // The 200 x 100 icon fits the 90 x 45 image area exactly. The sample is its middle third, 30 x
    // 15 or 450 pixels, of which more than 400 must have the icon's colour; the rest allows for
    // scaling.
    EXPECT_GT(
        PixelsLike(shot, QRect(rows + QPoint(2 + 30, 2 + 15), QSize(30, 15)), QColor(200, 90, 60)),
        400)
        << "the first product's icon in its image area";

    // V30a, V30b, V30c: each icon in the tile's upper part, its caption under it.
    const QPoint tiles = Inside(items::VariationList);
    // The first and third are equal because V30a and V30c share an icon.
    const QColor colours[] = {{170, 40, 30}, {210, 170, 120}, {170, 40, 30}};
    for (int tile = 0; tile < 3; ++tile) {
        SCOPED_TRACE("tile " + std::to_string(tile + 1));
        // The tiles stand side by side: the third starts at 210 and ends at 315, within the
        // 340-pixel list, so all three are in one row.
        const QRect whole(tiles + QPoint(105 * tile, 0), QSize(105, 75));
        const QRect upper(whole.topLeft(), QSize(105, 46));
        // Starts at row 47 and runs to the tile's end at 75. Row 46 belongs to neither part, which
        // leaves a pixel for the boundary.
        const QRect lower(whole.topLeft() + QPoint(0, 47), QSize(105, 28));
        EXPECT_GT(PixelsLike(shot, upper, colours[tile]), 1500) << "the icon";
        EXPECT_EQ(PixelsLike(shot, lower, colours[tile]), 0) << "the icon stays above its caption";
        EXPECT_GT(DarkPixels(shot, lower), 30) << "the caption";
    }

    // P38's one variation has no icon: its tile shows its text where the icon would be.
    automation::Pick(*dialog, items::ProductList, 2);
    // Clears the highlight for the new product's list too, before the picture is taken, so that
    // dark pixels are text and not marking.
    variations.SelectItem(0);
    const QImage iconless = Shoot("iconless");
    EXPECT_EQ(Item(items::VariationList).entries,
              (std::vector<automation::EntryState>{{"38 natúr", false, "natúr\nkereszt"}}));
    // The text must appear twice, in the icon's place and as the caption below, so both parts are
    // searched for dark pixels.
    EXPECT_GT(DarkPixels(iconless, QRect(tiles, QSize(105, 46))), 30);
    EXPECT_GT(DarkPixels(iconless, QRect(tiles + QPoint(0, 47), QSize(105, 28))), 30);
}

}  // namespace
}  // namespace bpm::testing
