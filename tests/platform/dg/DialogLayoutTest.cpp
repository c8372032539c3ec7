/*
 * Checks that a dialog built from a resource has its items where the resource puts them, that
 * broken resources are refused with a telling message, and that the dialog is drawn as expected.
 * The first part compares the described state with a table, the second builds small faulty modules
 * in memory. The drawing tests fill the lists, save a screenshot, read it back and probe single
 * pixels or small areas at positions worked out from the item rectangles. Two of them work inside
 * a modal run, through a hook, because they depend on when the window lays out or paints itself.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QImage>
#include <QRect>
#include <QWidget>
#include <ostream>
#include <string>

#include "platform/dg/Automation.hpp"
#include "platform/dg/Errors.hpp"
#include "platform/dg/Icon.hpp"
#include "platform/dg/IconButton.hpp"
#include "platform/dg/PopUp.hpp"
#include "platform/dg/SingleSelListView.hpp"
#include "platform/dg/qt/PanelCore.hpp"
#include "platform/resources/ResourceImage.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/platform/dg/DialogFixture.hpp"

namespace bpm::testing {
namespace {

namespace automation = DG::Automation;
using platform::resources::PixelRect;
namespace td = test_dialog;

// One row of the layout table. The rectangle is left, top, width and height in pixels within the
// dialog.
struct ExpectedItem {
    short number;
    std::string kind;
    PixelRect rect;
    std::string text;
};

TEST_F(DialogTest, EveryItemStandsAtItsRectangleWithItsKindAndText) {
    const auto dialog = NewDialog();
    const automation::DialogState state = automation::Describe(*dialog);
    EXPECT_EQ(state.title, "Próba párbeszéd");
    EXPECT_EQ(state.frame, (PixelRect{40, 30, 480, 360}));
    EXPECT_EQ(dialog->GetItemCount(), 13);

    // The pop-up shows as high as its first further value.
    const ExpectedItem expected[] = {
        {1, "button", {370, 326, 100, 24}, "Létrehozás"},
        {2, "button", {260, 326, 100, 24}, "Mégsem"},
        {3, "separator", {4, 4, 472, 352}, ""},
        {4, "picture", {10, 10, 100, 60}, ""},
        {5, "iconButton", {120, 10, 48, 40}, ""},
        {6, "radioButton", {180, 10, 250, 22}, " Vektoros 2D szimbólum"},
        {7, "radioButton", {180, 34, 250, 22}, " Bittérképes 2D szimbólum"},
        {8, "radioButton", {180, 56, 130, 20}, "Egyedül"},
        {9, "staticText", {10, 82, 70, 18}, "Rakásminta:"},
        {10, "popUp", {90, 78, 200, 22}, ""},
        {11, "listView", {10, 110, 220, 200}, ""},
        {12, "listView", {240, 110, 230, 200}, ""},
        {13, "separator", {10, 318, 460, 1}, ""},
    };
    // Must stop the test on a mismatch, because the loop below indexes the items by number.
    ASSERT_EQ(state.items.size(), std::size(expected));
    for (const ExpectedItem& item : expected) {
        const automation::ItemState& shown = state.items[static_cast<std::size_t>(item.number) - 1];
        // Adds the item number to any failure in this round of the loop, which the bare
        // comparisons would not show.
        SCOPED_TRACE("item " + std::to_string(item.number));
        EXPECT_EQ(shown.number, item.number);
        EXPECT_EQ(shown.kind, item.kind);
        EXPECT_EQ(shown.rect, item.rect);
        EXPECT_EQ(shown.text, item.text);
        EXPECT_TRUE(shown.enabled);
        EXPECT_TRUE(shown.visible);
        EXPECT_FALSE(shown.checked);
        // Entries are counted from 1, so 0 stands for no selection. The lists and the pop-up are
        // still empty here.
        EXPECT_EQ(shown.selected, 0);
        EXPECT_TRUE(shown.entries.empty());
    }
}

struct BrokenCase {
    std::string name;
    // Fills a resource image that starts out empty. Doing nothing gives a valid module without
    // dialogs, as the first case needs.
    std::function<void(platform::resources::ResourceImageWriter&)> change;
    short dialogNumber;
    // A part of the expected error text; the test searches for it and ignores the rest.
    std::string message;
};

void PrintTo(const BrokenCase& value, std::ostream* out) {
    *out << value.name;
}

// Does not derive from DialogTest, so the sound test module is not registered beside the broken
// one.
class BrokenResourceTest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenResourceTest, ConstructionThrowsNamingWhatIsWrong) {
    const BrokenCase& broken = GetParam();
    platform::resources::ResourceImageWriter writer;
    broken.change(writer);
    // Declared before the module, so the bytes outlive its registration.
    const std::vector<std::byte> image = writer.Finish();
    const platform::resources::ScopedModule module(image);
    try {
        // Construction itself must throw; no Invoke is needed to find the fault.
        DG::ModalDialog dialog(module.Id(), broken.dialogNumber);
        FAIL() << "no exception";
    } catch (const DG::ResourceError& error) {
        EXPECT_NE(std::string(error.what()).find(broken.message), std::string::npos)
            << error.what();
    }
}

// The complete test dialog with only the banner's picture number replaced, which makes item 4 the
// one the error has to name.
platform::resources::DialogResource WithItemImage(std::int32_t image) {
    platform::resources::DialogResource dialog = td::Resource();
    dialog.items[td::Banner - 1].image = image;
    return dialog;
}

INSTANTIATE_TEST_SUITE_P(
    Resources, BrokenResourceTest,
    ::testing::Values(BrokenCase{"MissingDialog", [](auto&) {}, 9100, "has no dialog 9100"},
                      BrokenCase{"MissingPicture",
                                 [](auto& writer) { writer.AddDialog(9100, WithItemImage(4242)); },
                                 9100, "item 4 (picture) names picture 4242"},
                      BrokenCase{"UndecodablePicture",
                                 [](auto& writer) {
                                     // The same number is added as an image below, so the lookup
                                     // succeeds and construction fails only when it decodes the
                                     // bytes.
                                     writer.AddDialog(9100, WithItemImage(9001));
                                     const std::string junk = "junk";
                                     writer.AddImage(
                                         platform::resources::ResourceType::Picture, 9001,
                                         std::as_bytes(std::span(junk.data(), junk.size())));
                                 },
                                 9100, "cannot decode"},
                      BrokenCase{"EmptyClientArea",
                                 [](auto& writer) {
                                     // Only the title is set, so the size keeps its default, which
                                     // the message gives as 0 x 0.
                                     platform::resources::DialogResource dialog;
                                     dialog.title = "Üres";
                                     writer.AddDialog(9100, dialog);
                                 },
                                 9100, "empty client area (0 x 0)"}),
    [](const ::testing::TestParamInfo<BrokenCase>& info) { return info.param.name; });

TEST(UnregisteredModuleTest, ConstructionThrowsNamingTheModule) {
    // The macro checks only the exception's type, so the inner catch compares the text and throws
    // again for the macro to see.
    EXPECT_THROW(
        {
            try {
                DG::ModalDialog dialog(987654, 9100);
            } catch (const DG::ResourceError& error) {
                EXPECT_STREQ(error.what(), "resource module 987654 is not registered");
                throw;
            }
        },
        DG::ResourceError);
}

class ScreenshotTest : public DialogTest {
protected:
    // Going through rgb() gives an opaque colour of 8 bits a channel, whatever the image's format,
    // so it can be compared exactly with the fixture's colours.
    static QColor At(const QImage& image, int x, int y) { return image.pixelColor(x, y).rgb(); }

    // Fills the two lists: three rows and six tiles, each with an icon.
    void Fill(DG::ModalDialog& dialog) const {
        DG::SingleSelListView rows(dialog, td::RowList);
        for (const char* text : {"Első termék", "Második termék", "Harmadik termék"}) {
            rows.AppendItem();
            // LastItem addresses the entry just appended, which saves counting them.
            rows.SetItemText(DG::LastItem, GS::UniString(text));
            rows.SetItemIcon(DG::LastItem, DG::Icon(Module(), td::RowIcon));
        }
        DG::SingleSelListView tiles(dialog, td::TileList);
        for (int i = 0; i < 6; ++i) {
            tiles.AppendItem();
            tiles.SetItemText(DG::LastItem, GS::UniString("Változat"));
            tiles.SetItemIcon(DG::LastItem, DG::Icon(Module(), td::TileIcon));
        }
        // One entry only: tests that append another to the pop-up after this get entry 2.
        DG::PopUp popUp(dialog, td::FilterPopUp);
        popUp.AppendItem();
        popUp.SetItemText(DG::LastItem, GS::UniString("Összes rakásminta"));
    }

    // A screenshot of the dialog, read back.
    QImage Shoot(const DG::ModalDialog& dialog, const std::string& name) const {
        // PNG, which the names passed in ask for, loses nothing, so the colours read back are
        // those drawn. An unreadable file gives a null image, which the tests check before probing
        // pixels.
        const auto path = folder / name;
        automation::Screenshot(dialog, path);
        return QImage(QString::fromStdString(path.string()));
    }

    TempFolder folder;
};

TEST_F(ScreenshotTest, ShowsPicturesIconsAndEntriesWhereTheResourcePutsThem) {
    const auto dialog = NewDialog();
    Fill(*dialog);
    const QImage shot = Shoot(*dialog, "dialog.png");
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.width(), 480);
    EXPECT_EQ(shot.height(), 360);

    // The centre of the banner: 10 + 100 / 2 across and 10 + 60 / 2 down.
    EXPECT_EQ(At(shot, 60, 40), td::Red) << "inside the picture";
    // The centre of the icon button: 120 + 48 / 2 across and 10 + 40 / 2 down.
    EXPECT_EQ(At(shot, 144, 30), td::Blue) << "the icon button's icon";

    // Rows of 200 x 24 with the 30 x 20 image area 2 pixels in: image centres at x 27,
    // y 122 + 24 k (give or take the list's frame).
    for (int row = 0; row < 3; ++row) {
        // One pixel right of and below the computed centre, to allow for the frame. The last row
        // is probed at y 123 + 48 = 171.
        EXPECT_EQ(At(shot, 28, 123 + 24 * row), td::Green) << "row " << row;
    }
    EXPECT_NE(At(shot, 28, 123 + 24 * 3), td::Green) << "no fourth row";

    // Tiles of 50 x 40, four to a row, with the 40 x 30 image area 5 pixels in.
    for (int tile = 0; tile < 6; ++tile) {
        // The icon's centre is 5 + 20 pixels into the tile, plus one for the frame. Tile 5 is in
        // column 1 of the second line, so it is probed at x 316, y 171.
        const int x = 240 + 26 + 50 * (tile % 4);
        const int y = 110 + 21 + 40 * (tile / 4);
        EXPECT_EQ(At(shot, x, y), td::Orange) << "tile " << tile;
    }
    // Column 2 of the second line, where a seventh tile would stand. It shows that the orange
    // found above comes from the tiles and not from the background.
    EXPECT_NE(At(shot, 240 + 26 + 50 * 2, 110 + 21 + 40), td::Orange) << "no seventh tile";
}

TEST_F(ScreenshotTest, ATileWithoutIconShowsItsTextInItsPlace) {
    const auto dialog = NewDialog();
    DG::SingleSelListView tiles(*dialog, td::TileList);
    const auto append = [this, &tiles](const char* text, bool icon) {
        tiles.AppendItem();
        tiles.SetItemText(DG::LastItem, GS::UniString(text));
        if (icon) {
            tiles.SetItemIcon(DG::LastItem, DG::Icon(Module(), td::TileIcon));
        }
    };
    append("Változat", true);
    append("Natúr", false);
    append("", false);
    const QImage shot = Shoot(*dialog, "tiles.png");
    ASSERT_FALSE(shot.isNull());
    // The tiles' 40 x 30 image areas, 5 pixels into tiles of 50 x 40 (give or take the frame).
    const auto imageArea = [](int tile) { return QRect(240 + 6 + 50 * tile, 110 + 6, 40, 30); };
    // A count of dark pixels, not an exact picture, so the test does not depend on how the font
    // draws each letter.
    EXPECT_GT(DarkPixels(shot, imageArea(1)), 10) << "the text of the tile without icon";
    // The control for the check above: with neither text nor icon the same area holds nothing
    // dark.
    EXPECT_EQ(DarkPixels(shot, imageArea(2)), 0) << "a tile of neither text nor icon";
    EXPECT_EQ(At(shot, 240 + 26, 110 + 21), td::Orange) << "the icon of the first";
}

TEST_F(ScreenshotTest, TheSelectionOfARowSpansTheWholeRow) {
    const auto dialog = NewDialog();
    Fill(*dialog);
    DG::SingleSelListView rows(*dialog, td::RowList);
    // Entries count from 1, so this is the row whose top is at y 110 + 24.
    rows.SelectItem(2);
    const QImage shot = Shoot(*dialog, "rows.png");
    ASSERT_FALSE(shot.isNull());
    // Rows of 200 in a list of 220: the second row's right end, beyond the entry's own width,
    // is marked as its middle is, and the first row's is not.
    const int middle = 10 + 100;
    // x 226, while the 200-pixel entries end at 210.
    const int end = 10 + 220 - 4;
    // y 137. Both probes in the row share this height, so shading from top to bottom would not
    // make them differ.
    const int second = 110 + 24 + 3;
    EXPECT_EQ(At(shot, end, second), At(shot, middle, second));
    // Taking off 24 gives the same spot in the first row, which is not selected.
    EXPECT_NE(At(shot, end, second), At(shot, end, second - 24));
}

TEST_F(ScreenshotTest, ARowShowsItsCaptionUnderItsText) {
    const auto dialog = NewDialog();
    DG::SingleSelListView rows(*dialog, td::RowList);
    // The first row gets an empty caption, which must look the same as having none.
    for (const char* caption : {"", "natúr"}) {
        rows.AppendItem();
        rows.SetItemText(DG::LastItem, GS::UniString("Blokk"));
        rows.SetItemCaption(DG::LastItem, GS::UniString(caption));
    }
    const QImage shot = Shoot(*dialog, "rows.png");
    ASSERT_FALSE(shot.isNull());
    // The text beside the 30 x 20 image area of rows 24 high: centred alone, in the upper half
    // with a caption, which takes the lower half.
    const auto textArea = [](int row, int top, int height) {
        // Starts at x 50, clear of the image area that ends at 10 + 2 + 30 = 42. The top is
        // counted from the row's own top.
        return QRect(10 + 40, 110 + 24 * row + top, 150, height);
    };
    EXPECT_GT(DarkPixels(shot, textArea(0, 6, 12)), 10);
    EXPECT_EQ(DarkPixels(shot, textArea(0, 21, 3)), 0) << "nothing under a text alone";
    // The second row from 13 pixels down to its lower edge, which is y 147 to 157.
    EXPECT_GT(DarkPixels(shot, textArea(1, 13, 11)), 10) << "the caption";
    // Both rows have the same text, so a difference can only come from the caption and from the
    // text making room for it.
    EXPECT_NE(shot.copy(textArea(0, 0, 24)), shot.copy(textArea(1, 0, 24)));
}

TEST_F(ScreenshotTest, ACheckedIconButtonLooksPressedIn) {
    const auto dialog = NewDialog();
    DG::IconButton button(*dialog, td::CategoryButton);
    // Both shots are brought to one format, so that only what was drawn can make them differ.
    const QImage unchecked = Shoot(*dialog, "unchecked.png").convertToFormat(QImage::Format_RGB32);
    button.SetChecked(true);
    const QImage checked = Shoot(*dialog, "checked.png").convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(unchecked.isNull() || checked.isNull());
    const QRect changed = Difference(unchecked, checked);
    EXPECT_FALSE(changed.isNull());
    // The item's own rectangle: checking the button must not alter a pixel outside it.
    EXPECT_TRUE(QRect(120, 10, 48, 40).contains(changed));
    // Tinted, the icon still shows.
    const QColor icon = At(checked, 144, 30);
    EXPECT_NE(icon, td::Blue);
    // The plain icon has 200 blue and 30 red, a lead of 170. The tint may shrink that lead but not
    // below 100.
    EXPECT_GT(icon.blue(), icon.red() + 100);
}

TEST_F(ScreenshotTest, AListOfMoreEntriesThanItShowsHasItsScrollBarAtOnce) {
    const auto dialog = NewDialog();
    DG::SingleSelListView rows(*dialog, td::RowList);
    // Adds to what is already there: after calls with 3 and 20 there are 23 rows. Three take 3 x
    // 24 = 72 of the list's 200 pixels, while 23 would take 552.
    const auto append = [&rows](int count) {
        for (int i = 0; i < count; ++i) {
            rows.AppendItem();
            rows.SetItemText(DG::LastItem, GS::UniString("Termék"));
        }
    };
    // Filled inside the hook and compared after the run, so they must live outside both.
    QImage few;
    QImage many;
    // Shown, and shot before the event loop has run again: the view lays itself out later.
    automation::SetModalHook([&](DG::ModalDialog& shown) {
        append(3);
        few = Shoot(shown, "few.png").convertToFormat(QImage::Format_RGB32);
        append(20);
        many = Shoot(shown, "many.png").convertToFormat(QImage::Format_RGB32);
        // Ends the modal run from within, so that Invoke returns to the test.
        shown.Abort();
    });
    dialog->Invoke();
    // The hook refers to this test's local variables, so it is removed before they go.
    automation::SetModalHook({});
    // The list's right edge (10 + 220), beyond its 200-pixel entries: the scroll bar's place.
    const QRect strip(10 + 220 - 12, 110 + 20, 8, 160);
    ASSERT_FALSE(few.isNull() || many.isNull());
    EXPECT_NE(few.copy(strip), many.copy(strip)) << "no scroll bar shown";
}

// Counts the paint events of the widget it watches.
class PaintCounter : public QObject {
public:
    bool eventFilter(QObject* /*watched*/, QEvent* event) override {
        if (event->type() == QEvent::Paint) {
            ++paints;
        }
        // Lets the event go on to the widget. Returning true would swallow the paint being
        // counted.
        return false;
    }
    int paints = 0;
};

TEST_F(ScreenshotTest, AFrameIsDrawnAlongItsBorderAndLeavesItsInsideToTheItems) {
    const auto dialog = NewDialog();
    Fill(*dialog);
    const QImage shot = Shoot(*dialog, "dialog.png");
    ASSERT_FALSE(shot.isNull());
    // The frame's line at its left edge differs from the window around it.
    EXPECT_NE(At(shot, 4, 200), At(shot, 2, 200));

    QWidget* frame = nullptr;
    // The widget is found by its geometry, that of item 3. List views may be QFrames as well, so
    // the type alone would not single it out.
    for (QFrame* candidate :
         DG::detail::PanelAccess::Core(*dialog).Window().findChildren<QFrame*>()) {
        if (candidate->geometry() == QRect(4, 4, 472, 352)) {
            frame = candidate;
        }
    }
    ASSERT_NE(frame, nullptr);
    DG::PopUp popUp(*dialog, td::FilterPopUp);
    // Fill has already added one entry, so this is the second, the one picked below.
    popUp.AppendItem();
    popUp.SetItemText(DG::LastItem, GS::UniString("Futósoros"));
    // A pop-up does not paint all of its rectangle, so what lies under it is painted with it:
    // the frame only where its line is.
    PaintCounter framePaints;
    PaintCounter popUpPaints;
    automation::SetModalHook([&](DG::ModalDialog& shown) {
        // Gets the paints caused by showing the window over with before the counters are
        // installed.
        QCoreApplication::processEvents();
        // A point inside the pop-up, whose rectangle starts at (90, 78) and measures 200 x 22.
        // childAt gives the topmost child there.
        QWidget* widget = DG::detail::PanelAccess::Core(shown).Window().childAt(100, 85);
        ASSERT_NE(widget, nullptr);
        frame->installEventFilter(&framePaints);
        widget->installEventFilter(&popUpPaints);
        automation::Pick(shown, td::FilterPopUp, 2);
        // Picking only schedules the repaint. It has to happen here, while the counters still
        // watch.
        QCoreApplication::processEvents();
        frame->removeEventFilter(&framePaints);
        widget->removeEventFilter(&popUpPaints);
        shown.Abort();
    });
    dialog->Invoke();
    automation::SetModalHook({});
    // Without a repaint of the pop-up, a count of zero for the frame would prove nothing.
    EXPECT_GT(popUpPaints.paints, 0);
    EXPECT_EQ(framePaints.paints, 0);
}

TEST_F(ScreenshotTest, AFileThatCannotBeWrittenThrowsWithTheReason) {
    const auto dialog = NewDialog();
    // The folder in the middle does not exist, so the file cannot be created.
    const auto path = folder / "no such folder" / "dialog.png";
    try {
        automation::Screenshot(*dialog, path);
        FAIL() << "no exception";
    } catch (const automation::Error& error) {
        EXPECT_NE(std::string(error.what()).find("cannot be written to " + path.string()),
                  std::string::npos)
            << error.what();
    }
}

}  // namespace
}  // namespace bpm::testing
