/*
 * Checks what clicks through the automation layer do to buttons, icon buttons and radio buttons,
 * and which events observers get from them. The fixture gives each test its own dialog and
 * recording observer; a test attaches the observer to the items it cares about, clicks by item
 * number and compares the whole event list, so order and absence count as much as presence.
 * Changes made by the program are checked beside the user's clicks, since they alter state without
 * sending events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/dg/Automation.hpp"
#include "platform/dg/Button.hpp"
#include "platform/dg/IconButton.hpp"
#include "platform/dg/RadioButton.hpp"
#include "tests/platform/dg/DialogFixture.hpp"

namespace bpm::testing {
namespace {

namespace automation = DG::Automation;
namespace td = test_dialog;
using Events = std::vector<std::string>;

class ClickTest : public DialogTest {
protected:
    std::unique_ptr<DG::ModalDialog> dialog = NewDialog();
    RecordingObserver observer;
};

TEST_F(ClickTest, ButtonsAndIconButtonsReportTheClickTwice) {
    DG::Button button(*dialog, td::CancelButton);
    DG::IconButton iconButton(*dialog, td::CategoryButton);
    button.Attach(observer);
    iconButton.Attach(observer);
    automation::Click(*dialog, td::CancelButton);
    automation::Click(*dialog, td::CategoryButton);
    // The item's general click event comes before the button's own, for both kinds of button.
    EXPECT_EQ(observer.events, (Events{"click 2", "button 2", "click 5", "button 5"}));
}

// A checked icon button stands for what is current: only the program changes that, and a
// user's click reports itself as on any button.
TEST_F(ClickTest, AnIconButtonIsCheckedOnlyByTheProgramAndDescribedSo) {
    DG::IconButton iconButton(*dialog, td::CategoryButton);
    iconButton.Attach(observer);
    // Describes the dialog anew on each call, so it gives the current state. Item numbers start at
    // 1 and the vector at 0, hence the minus one.
    const auto described = [this] {
        return automation::Describe(*dialog).items[td::CategoryButton - 1].checked;
    };
    EXPECT_FALSE(iconButton.IsChecked());
    automation::Click(*dialog, td::CategoryButton);
    EXPECT_FALSE(iconButton.IsChecked()) << "a click does not check it";

    iconButton.SetChecked(true);
    EXPECT_TRUE(iconButton.IsChecked());
    EXPECT_TRUE(described());
    automation::Click(*dialog, td::CategoryButton);
    EXPECT_TRUE(iconButton.IsChecked()) << "a click does not uncheck it";
    // A second object made for the same item must see the check set through the first one.
    EXPECT_TRUE(DG::IconButton(*dialog, td::CategoryButton).IsChecked())
        << "the state is the item's, not the object's";

    iconButton.SetChecked(false);
    EXPECT_FALSE(described());
    EXPECT_EQ(observer.events, (Events{"click 5", "button 5", "click 5", "button 5"}))
        << "checking sends no event";
}

TEST_F(ClickTest, APlainItemObserverGetsTheItemClickAlone) {
    // This observer overrides nothing, so it leaves no trace. The check is that its presence on
    // the same item neither disturbs the click nor keeps the events from the observer attached
    // after it.
    DG::ItemObserver plain;
    DG::Button button(*dialog, td::CreateButton);
    button.Attach(plain);
    button.Attach(observer);
    automation::Click(*dialog, td::CreateButton);
    EXPECT_EQ(observer.events, (Events{"click 1", "button 1"}));
}

TEST_F(ClickTest, ARadioClickChecksItWithinItsGroupAndReportsTheChange) {
    DG::RadioButton vector(*dialog, td::VectorRadio);
    DG::RadioButton bitmap(*dialog, td::BitmapRadio);
    DG::RadioButton lone(*dialog, td::LoneRadio);
    vector.Attach(observer);
    bitmap.Attach(observer);
    lone.Attach(observer);
    EXPECT_FALSE(vector.IsSelected());
    EXPECT_FALSE(bitmap.IsSelected());

    // Selected by the program although it is observed: the list compared below holds no event of
    // item 8.
    lone.Select();
    automation::Click(*dialog, td::VectorRadio);
    // A radio button sends the item click and then the change, with no button event.
    EXPECT_EQ(observer.events, (Events{"click 6", "change 6"}));
    automation::Click(*dialog, td::BitmapRadio);
    EXPECT_TRUE(bitmap.IsSelected());
    EXPECT_FALSE(vector.IsSelected());
    EXPECT_TRUE(lone.IsSelected()) << "another group";

    // Clicking the checked one again: a click, no change, still checked.
    automation::Click(*dialog, td::BitmapRadio);
    // Already checked by Select, so this click adds "click 8" and no "change 8".
    automation::Click(*dialog, td::LoneRadio);
    EXPECT_TRUE(bitmap.IsSelected());
    EXPECT_TRUE(lone.IsSelected());
    EXPECT_EQ(observer.events,
              (Events{"click 6", "change 6", "click 7", "change 7", "click 7", "click 8"}));

    const auto state = automation::Describe(*dialog);
    EXPECT_FALSE(state.items[td::VectorRadio - 1].checked);
    EXPECT_TRUE(state.items[td::BitmapRadio - 1].checked);
}

TEST_F(ClickTest, SelectChecksWithinTheGroupWithoutEvents) {
    DG::RadioButton vector(*dialog, td::VectorRadio);
    DG::RadioButton bitmap(*dialog, td::BitmapRadio);
    vector.Attach(observer);
    bitmap.Attach(observer);
    // Two selections in one group: the second must uncheck the first, as a click would, but
    // silently.
    bitmap.Select();
    vector.Select();
    EXPECT_TRUE(vector.IsSelected());
    EXPECT_FALSE(bitmap.IsSelected());
    EXPECT_TRUE(observer.events.empty());
    // The next click on the other one is a change again.
    automation::Click(*dialog, td::BitmapRadio);
    // The change shows that clicks are compared with the state that Select left behind. Item 6
    // loses its check here without sending an event, though it is observed too.
    EXPECT_EQ(observer.events, (Events{"click 7", "change 7"}));
}

}  // namespace
}  // namespace bpm::testing
