/*
 * Checks how dialog lists handle their entries, reading the results back from the dialog's
 * described state or from the Qt widgets beneath. The parameterised tests run the same body on a
 * pop-up and on two list views, through a fixture that owns the dialog and a list bound to it. The
 * later tests cover what sets the two kinds apart: captions, the selection a new list starts with
 * and what deleting does to it. The last two follow a fill into the widget, and run the event loop
 * before they expect its entries there.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QCoreApplication>
#include <QListView>
#include <string>
#include <vector>

#include "platform/dg/Automation.hpp"
#include "platform/dg/Icon.hpp"
#include "platform/dg/PopUp.hpp"
#include "platform/dg/SingleSelListView.hpp"
#include "platform/dg/qt/PanelCore.hpp"
#include "tests/platform/dg/DialogFixture.hpp"

namespace bpm::testing {
namespace {

namespace automation = DG::Automation;
namespace detail = DG::detail;
namespace td = test_dialog;

// What both kinds of list share, run on the pop-up and on a list view.
class ListItemTest : public DialogTest, public ::testing::WithParamInterface<short> {
protected:
    ListItemTest() : dialog(NewDialog()), list(*dialog, GetParam()) {}

    // Reads the entries from the described dialog rather than through the list's own calls. Item
    // numbers start at 1 and the described items at index 0, hence the subtraction. No event loop
    // runs first, so the description has to include entries that the widget does not have yet.
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        const automation::DialogState state = automation::Describe(*dialog);
        for (const auto& entry : state.items[GetParam() - 1].entries) {
            texts.push_back(entry.text);
        }
        return texts;
    }

    // Appends to whatever the list already holds. LastItem names the entry just appended, so each
    // text has to be set before the next append.
    void Fill(std::initializer_list<const char*> texts) {
        for (const char* text : texts) {
            list.AppendItem();
            list.SetItemText(DG::LastItem, GS::UniString(text));
        }
    }

    // The list item's own calls, seen through the common base.
    class AnyList : public DG::ListItem {
    public:
        // The number alone decides the kind: FilterPopUp is a pop-up and every other number is
        // taken for a list view. A parameter of another kind would need its own branch here.
        AnyList(const DG::Panel& panel, short number)
            : DG::ListItem(panel, number,
                           number == td::FilterPopUp
                               ? platform::resources::DialogItemKind::PopUp
                               : platform::resources::DialogItemKind::SingleSelListView) {}
        // Entry numbers start at 1, and 0 means that nothing is selected.
        short Selected() const { return SelectedEntry(); }
    };

    // Has to stay declared before the list: members are built in this order, and the list's
    // constructor takes the dialog. The list is also destroyed first, while its dialog still
    // exists.
    std::unique_ptr<DG::ModalDialog> dialog;
    AnyList list;
};

TEST_P(ListItemTest, EntriesAreNumberedFromOneWithTheLastAndAllIndexes) {
    Fill({"egy", "kettő", "három", "négy"});
    EXPECT_EQ(list.GetItemCount(), 4);
    list.SetItemText(2, GS::UniString("KETTŐ"));
    EXPECT_EQ(Texts(), (std::vector<std::string>{"egy", "KETTŐ", "három", "négy"}));

    // Deleting an entry moves the later ones down by one, so "KETTŐ" is entry 1 from here on.
    list.DeleteItem(1);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"KETTŐ", "három", "négy"}));
    list.DeleteItem(DG::LastItem);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"KETTŐ", "három"}));

    // Indexes that name no entry change nothing.
    for (short index : {short{3}, short{-2}, short{32767}}) {
        // Two entries are left, so 3 is the first number past the end, -2 lies below the range and
        // 32767 is the largest a 16-bit short holds.
        list.DeleteItem(index);
        list.SetItemText(index, GS::UniString("x"));
        list.SetItemIcon(index, DG::Icon(Module(), td::RowIcon));
        list.SelectItem(index);
    }
    EXPECT_EQ(Texts(), (std::vector<std::string>{"KETTŐ", "három"}));

    list.DeleteItem(DG::AllItems);
    EXPECT_EQ(list.GetItemCount(), 0);
    // The list is already empty here: deleting all entries again has to be harmless.
    list.DeleteItem(DG::AllItems);
    EXPECT_EQ(list.GetItemCount(), 0);
    // Holds for the pop-up too: it keeps an entry selected only while it has one.
    EXPECT_EQ(list.Selected(), 0);
}

TEST_P(ListItemTest, IconsAreSetAndRemovedPerEntry) {
    Fill({"egy", "kettő"});
    list.SetItemIcon(DG::LastItem, DG::Icon(Module(), td::RowIcon));
    list.SetItemIcon(1, DG::Icon(Module(), td::TileIcon));
    // A copy of the state at this moment. Later changes do not show in it, which is why the dialog
    // is described again after the icon is removed.
    auto entries = automation::Describe(*dialog).items[GetParam() - 1].entries;
    EXPECT_TRUE(entries[0].hasIcon);
    EXPECT_TRUE(entries[1].hasIcon);
    // An icon built without arguments takes the entry's icon away; entry 2 has to keep its own.
    list.SetItemIcon(1, DG::Icon());
    entries = automation::Describe(*dialog).items[GetParam() - 1].entries;
    EXPECT_FALSE(entries[0].hasIcon);
    EXPECT_TRUE(entries[1].hasIcon);
}

TEST_P(ListItemTest, TheProgramsOwnCallsSendNoEventsButAPickDoes) {
    RecordingObserver observer;
    // Attached before the first fill, so that an event from any of the program's own calls below
    // would be recorded.
    list.Attach(observer);
    Fill({"egy", "kettő", "három"});
    list.SelectItem(2);
    list.SelectItem(DG::LastItem);
    EXPECT_EQ(list.Selected(), 3);
    // Entry 3 is the selected one, so this also covers a selection lost through a deletion, which
    // sends no event either.
    list.DeleteItem(DG::LastItem);
    list.DeleteItem(DG::AllItems);
    Fill({"egy", "kettő", "három"});
    EXPECT_TRUE(observer.events.empty());

    // After the refill the pop-up has entry 1 selected and a list view has none, so picking entry
    // 2 is a real change for both kinds.
    automation::Pick(*dialog, GetParam(), 2);
    EXPECT_EQ(list.Selected(), 2);
    const std::string change = "change " + std::to_string(GetParam());
    EXPECT_EQ(observer.events, (std::vector<std::string>{change}));
    // Compared by address: the event has to name the very object the observer was attached to.
    EXPECT_EQ(observer.sources, (std::vector<const DG::Item*>{&list}));

    // Picking the selected entry again changes nothing.
    automation::Pick(*dialog, GetParam(), 2);
    EXPECT_EQ(observer.events.size(), 1U);
    automation::Pick(*dialog, GetParam(), 3);
    EXPECT_EQ(observer.events, (std::vector<std::string>{change, change}));
}

// The handler deletes the picked entry while the pick is still being carried out, so the list must
// not rely on that entry afterwards. The refill sends no event of its own; if it did, the handler
// would be entered again and the count would pass 1.
TEST_P(ListItemTest, AHandlerMayRefillTheListItPicksFrom) {
    Fill({"egy", "kettő"});
    RecordingObserver observer;
    observer.then = [&] {
        list.DeleteItem(DG::AllItems);
        Fill({"új"});
    };
    list.Attach(observer);
    automation::Pick(*dialog, GetParam(), 2);
    EXPECT_EQ(observer.events.size(), 1U);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"új"}));
}

// The last argument turns each parameter into a test name, which GoogleTest requires to be unique
// within the suite. The default branch serves TileList, so a further list needs its own case.
INSTANTIATE_TEST_SUITE_P(Lists, ListItemTest,
                         ::testing::Values(td::FilterPopUp, td::RowList, td::TileList),
                         [](const ::testing::TestParamInfo<short>& info) {
                             switch (info.param) {
                                 case td::FilterPopUp:
                                     return std::string("PopUp");
                                 case td::RowList:
                                     return std::string("RowList");
                                 default:
                                     return std::string("TileList");
                             }
                         });

// Captions are the list view's second text: held back with an entry or set on one in the view,
// and described apart from the text.
TEST_F(DialogTest, AListViewEntryCarriesACaptionBesideItsText) {
    const auto dialog = NewDialog();
    DG::SingleSelListView tiles(*dialog, td::TileList);
    for (const char* text : {"egy", "kettő", "három"}) {
        tiles.AppendItem();
        tiles.SetItemText(DG::LastItem, GS::UniString(text));
    }
    tiles.SetItemCaption(DG::LastItem, GS::UniString("vörös\nfutósoros"));
    tiles.SetItemCaption(1, GS::UniString("natúr"));
    QCoreApplication::processEvents();  // the entries are in the view by now
    // Replaces "natúr" on an entry that has already reached the view, so the description shows
    // "szürke" only if the change arrives there.
    tiles.SetItemCaption(1, GS::UniString("szürke"));
    // With three entries, 0 and 4 lie just outside the range on either side.
    for (short index : {short{0}, short{4}, short{-2}}) {
        tiles.SetItemCaption(index, GS::UniString("x"));
    }
    // The flag between text and caption is the icon's: no entry was given one.
    EXPECT_EQ(
        automation::Describe(*dialog).items[td::TileList - 1].entries,
        (std::vector<automation::EntryState>{
            {"egy", false, "szürke"}, {"kettő", false, ""}, {"három", false, "vörös\nfutósoros"}}));
}

using SelectionTest = DialogTest;

TEST_F(SelectionTest, APopUpSelectsItsFirstEntryAndKeepsOneSelected) {
    const auto dialog = NewDialog();
    DG::PopUp popUp(*dialog, td::FilterPopUp);
    EXPECT_EQ(popUp.GetSelectedItem(), 0);
    popUp.AppendItem();
    popUp.AppendItem();
    // The first append selected entry 1, and the second left that selection alone.
    EXPECT_EQ(popUp.GetSelectedItem(), 1);
    popUp.SelectItem(2);
    popUp.SelectItem(DG::AllItems);  // names no entry of a pop-up
    EXPECT_EQ(popUp.GetSelectedItem(), 2);
    EXPECT_EQ(automation::Describe(*dialog).items[td::FilterPopUp - 1].selected, 2);
}

TEST_F(SelectionTest, AListViewStartsWithoutSelectionAndZeroClearsIt) {
    const auto dialog = NewDialog();
    DG::SingleSelListView list(*dialog, td::RowList);
    for (int i = 0; i < 5; ++i) {
        list.AppendItem();
    }
    EXPECT_EQ(list.GetSelectedItem(), 0);
    list.SelectItem(4);
    EXPECT_EQ(list.GetSelectedItem(), 4);
    EXPECT_EQ(list.GetSelectedItem(4), 4);
    // Given a number, the call answers 4 for 4 but 0 for 5: a selection that lies before the
    // number passed is not reported.
    EXPECT_EQ(list.GetSelectedItem(5), 0);
    EXPECT_EQ(automation::Describe(*dialog).items[td::RowList - 1].selected, 4);
    list.SelectItem(0);
    EXPECT_EQ(list.GetSelectedItem(), 0);
}

TEST_F(SelectionTest, DeletingTheSelectedEntryOfAListViewLeavesNoneSelected) {
    const auto dialog = NewDialog();
    DG::SingleSelListView list(*dialog, td::RowList);
    list.AppendItem();
    list.AppendItem();
    list.SelectItem(2);
    // Entry 1 is still there but does not take the selection over.
    list.DeleteItem(2);
    EXPECT_EQ(list.GetSelectedItem(), 0);
}

// The last entry of a fill is held back from the widget for speed: the event loop hands it over,
// so that a handler's fill shows without a further call.
TEST_F(SelectionTest, TheLastEntryOfAFillReachesTheWidgetOnceTheEventLoopRuns) {
    const auto dialog = NewDialog();
    DG::PopUp popUp(*dialog, td::FilterPopUp);
    popUp.AppendItem();
    popUp.SetItemText(DG::LastItem, GS::UniString("Összes"));
    // Returns null when the window holds no combo box, so the assertion below stops the test
    // before the pointer is used.
    auto* widget = detail::PanelAccess::Core(*dialog).Window().findChild<QComboBox*>();
    ASSERT_NE(widget, nullptr);
    QCoreApplication::processEvents();
    ASSERT_EQ(widget->count(), 1);
    EXPECT_EQ(widget->itemText(0), QString::fromUtf8("Összes"));
}

// A list view hands a fill to its view in one piece, however many entries: one insertion for the
// view to lay out, not one per entry; the event loop hands it over as for a pop-up.
TEST_F(SelectionTest, AListViewsFillReachesTheViewInOneInsertion) {
    const auto dialog = NewDialog();
    DG::SingleSelListView list(*dialog, td::RowList);
    // Takes the first QListView found, and the dialog has more than one list view. The test
    // depends on this being the one behind RowList, whose model the counter watches.
    auto* view = detail::PanelAccess::Core(*dialog).Window().findChild<QListView*>();
    ASSERT_NE(view, nullptr);
    int insertions = 0;
    // Connected before the fill so that no insertion is missed. Qt emits rowsInserted once per
    // inserted range, so 100 rows added as one range count as 1 and rows added singly would count
    // as 100.
    QObject::connect(view->model(), &QAbstractItemModel::rowsInserted, view,
                     [&insertions] { ++insertions; });
    for (int i = 0; i < 100; ++i) {
        list.AppendItem();
        list.SetItemText(DG::LastItem, GS::UniString("Változat " + std::to_string(i)));
        list.SetItemIcon(DG::LastItem, DG::Icon(Module(), td::RowIcon));
    }
    // Not only the last entry but the whole fill is held back until the event loop runs.
    EXPECT_EQ(view->model()->rowCount(), 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(insertions, 1);
    ASSERT_EQ(view->model()->rowCount(), 100);
    // Model rows start at 0, so row 99 is entry 100; its text ends in 99 because the loop counts
    // from 0 as well.
    EXPECT_EQ(view->model()->index(99, 0).data().toString(), QString::fromUtf8("Változat 99"));
    EXPECT_FALSE(view->model()->index(99, 0).data(Qt::DecorationRole).isNull());

    // Entries already in the view change there.
    list.SetItemText(100, GS::UniString("Utolsó"));
    // No event loop runs between the call and this check, so the change has to reach the model at
    // once.
    EXPECT_EQ(view->model()->index(99, 0).data().toString(), QString::fromUtf8("Utolsó"));
}

}  // namespace
}  // namespace bpm::testing
