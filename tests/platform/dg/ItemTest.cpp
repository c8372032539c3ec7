/*
 * Checks what dialog items have in common: binding to an item by number and kind, enabled and
 * shown states, size, texts, observers and lifetime. The tests act through item objects and
 * compare the result with a description of the dialog or with the events a recording observer
 * collects. Clicks are made through the automation calls, without opening the dialog. The later
 * tests destroy observers, items and the dialog in different orders, since these hold on to each
 * other but none owns the others.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "platform/dg/Automation.hpp"
#include "platform/dg/Button.hpp"
#include "platform/dg/Errors.hpp"
#include "platform/dg/IconButton.hpp"
#include "platform/dg/Picture.hpp"
#include "platform/dg/PopUp.hpp"
#include "platform/dg/RadioButton.hpp"
#include "platform/dg/Separator.hpp"
#include "platform/dg/SingleSelListView.hpp"
#include "platform/dg/StaticText.hpp"
#include "tests/platform/dg/DialogFixture.hpp"

namespace bpm::testing {
namespace {

namespace automation = DG::Automation;
namespace td = test_dialog;

using ItemTest = DialogTest;

TEST_F(ItemTest, EveryKindBindsToItsOwnItems) {
    const auto dialog = NewDialog();
    EXPECT_EQ(DG::Button(*dialog, td::CreateButton).GetId(), td::CreateButton);
    EXPECT_EQ(DG::Separator(*dialog, td::Frame).GetId(), td::Frame);
    EXPECT_EQ(DG::Picture(*dialog, td::Banner).GetId(), td::Banner);
    EXPECT_EQ(DG::IconButton(*dialog, td::CategoryButton).GetId(), td::CategoryButton);
    EXPECT_EQ(DG::RadioButton(*dialog, td::LoneRadio).GetId(), td::LoneRadio);
    EXPECT_EQ(DG::StaticText(*dialog, td::Label).GetId(), td::Label);
    EXPECT_EQ(DG::PopUp(*dialog, td::FilterPopUp).GetId(), td::FilterPopUp);
    EXPECT_EQ(DG::SingleSelListView(*dialog, td::TileList).GetId(), td::TileList);
}

TEST_F(ItemTest, AMissingNumberOrAnotherKindThrowsNamingBoth) {
    const auto dialog = NewDialog();
    // Runs a constructor and returns the text of its exception. The fallback text makes a missing
    // exception show up as an ordinary string mismatch.
    const auto message = [&](auto make) {
        try {
            make();
        } catch (const DG::ItemError& error) {
            return std::string(error.what());
        }
        return std::string("no exception");
    };
    // Items are numbered from 1 and the dialog has 13, so 14 is the first number past the end and
    // 0, tried next, is the one just before the start.
    EXPECT_EQ(message([&] { DG::Button button(*dialog, 14); }),
              "dialog 9100 \"Próba párbeszéd\": no item 14 (it has 13)");
    EXPECT_EQ(message([&] { DG::Button button(*dialog, 0); }),
              "dialog 9100 \"Próba párbeszéd\": no item 0 (it has 13)");
    EXPECT_EQ(message([&] { DG::PopUp popUp(*dialog, td::RowList); }),
              "dialog 9100 \"Próba párbeszéd\": item 11 is of kind listView, not popUp");
    // An icon button does not pass for a button: the kind must match exactly, although both can be
    // pressed.
    EXPECT_EQ(message([&] { DG::Button button(*dialog, td::CategoryButton); }),
              "dialog 9100 \"Próba párbeszéd\": item 5 is of kind iconButton, not button");
}

TEST_F(ItemTest, EnabledAndShownStatesAreTheItemsOwnAndDescribed) {
    const auto dialog = NewDialog();
    DG::PopUp popUp(*dialog, td::FilterPopUp);
    DG::RadioButton radio(*dialog, td::VectorRadio);
    popUp.Disable();
    radio.Hide();
    EXPECT_FALSE(popUp.IsEnabled());
    EXPECT_TRUE(popUp.IsVisible());
    EXPECT_TRUE(radio.IsEnabled());
    EXPECT_FALSE(radio.IsVisible());

    // The description is a snapshot, so it has to be taken again after the states change below.
    // Its items are indexed from 0 while item numbers start at 1, hence the subtraction of 1 at
    // each access.
    automation::DialogState state = automation::Describe(*dialog);
    EXPECT_FALSE(state.items[td::FilterPopUp - 1].enabled);
    EXPECT_FALSE(state.items[td::VectorRadio - 1].visible);
    // The neighbouring radio button stays visible, so hiding one item does not spread to the
    // others.
    EXPECT_TRUE(state.items[td::BitmapRadio - 1].visible);

    popUp.SetStatus(true);
    radio.SetVisibility(true);
    state = automation::Describe(*dialog);
    EXPECT_TRUE(state.items[td::FilterPopUp - 1].enabled);
    EXPECT_TRUE(state.items[td::VectorRadio - 1].visible);
}

TEST_F(ItemTest, WidthAndHeightAreTheShownSize) {
    const auto dialog = NewDialog();
    DG::PopUp popUp(*dialog, td::FilterPopUp);
    DG::SingleSelListView list(*dialog, td::RowList);
    EXPECT_EQ(popUp.GetWidth(), 200);
    EXPECT_EQ(popUp.GetHeight(), 22);
    EXPECT_EQ(list.GetWidth(), 220);
    EXPECT_EQ(list.GetHeight(), 200);
}

TEST_F(ItemTest, TextsKeepEveryCharacter) {
    const auto dialog = NewDialog();
    DG::Button button(*dialog, td::CreateButton);
    DG::RadioButton radio(*dialog, td::BitmapRadio);
    DG::StaticText label(*dialog, td::Label);
    EXPECT_EQ(button.GetText(), GS::UniString("Létrehozás"));
    // The leading space belongs to the text and must not be trimmed, either when read from the
    // resource or when set below.
    EXPECT_EQ(radio.GetText(), GS::UniString(" Bittérképes 2D szimbólum"));
    radio.SetText(GS::UniString(" Üres 2D szimbólum"));
    // The escaped bytes are one character of four UTF-8 bytes, which needs two UTF-16 units; a
    // conversion that handles units singly would damage it.
    label.SetText(GS::UniString("Szín: \xF0\x9F\x8E\xA8"));
    EXPECT_EQ(radio.GetText(), GS::UniString(" Üres 2D szimbólum"));
    EXPECT_EQ(label.GetText(), GS::UniString("Szín: \xF0\x9F\x8E\xA8"));
    EXPECT_EQ(automation::Describe(*dialog).items[td::BitmapRadio - 1].text, " Üres 2D szimbólum");
}

TEST_F(ItemTest, EachItemObjectHasItsOwnObserversAndIsTheSourceOfTheirEvents) {
    const auto dialog = NewDialog();
    DG::Button first(*dialog, td::CreateButton);
    // A second object on the same item: both are told of a click, each through its own list of
    // observers.
    DG::Button second(*dialog, td::CreateButton);
    RecordingObserver a;
    RecordingObserver b;
    first.Attach(a);
    first.Attach(a);  // counts once
    second.Attach(b);

    automation::Click(*dialog, td::CreateButton);
    // One click gives an observer two events, the general click first and then the button's own.
    // Attaching twice must not turn them into four.
    EXPECT_EQ(a.events, (std::vector<std::string>{"click 1", "button 1"}));
    EXPECT_EQ(a.sources, (std::vector<const DG::Item*>{&first, &first}));
    EXPECT_EQ(b.sources, (std::vector<const DG::Item*>{&second, &second}));

    first.Detach(a);
    automation::Click(*dialog, td::CreateButton);
    EXPECT_EQ(a.events.size(), 2U);
    // The second click adds two events to the two b already had, while a stays at two after its
    // detachment.
    EXPECT_EQ(b.events.size(), 4U);
}

TEST_F(ItemTest, EitherSideMayGoFirst) {
    const auto dialog = NewDialog();
    RecordingObserver kept;
    {
        auto observer = std::make_unique<RecordingObserver>();
        DG::Button button(*dialog, td::CreateButton);
        button.Attach(*observer);
        button.Attach(kept);
        // The observer is destroyed while still attached, so its destruction has to remove it from
        // the button; otherwise the click below would call a dead object.
        observer.reset();
        automation::Click(*dialog, td::CreateButton);
    }
    EXPECT_EQ(kept.events.size(), 2U);
    // The button is gone; the observer is left attached to nothing.
    automation::Click(*dialog, td::CreateButton);
    EXPECT_EQ(kept.events.size(), 2U);
}

TEST_F(ItemTest, AHandlerMayDetachAndDestroyTheOthers) {
    const auto dialog = NewDialog();
    DG::Button button(*dialog, td::CreateButton);
    RecordingObserver first;
    auto second = std::make_unique<RecordingObserver>();
    // This runs while the button is still going through its observers, so the one destroyed here
    // must be skipped in the same round. If the handler runs again for the second event, resetting
    // the empty pointer does nothing.
    first.then = [&] { second.reset(); };
    button.Attach(first);
    button.Attach(*second);
    automation::Click(*dialog, td::CreateButton);
    EXPECT_EQ(first.events, (std::vector<std::string>{"click 1", "button 1"}));
}

TEST_F(ItemTest, AnItemThatOutlivesItsDialogRefusesCalls) {
    auto dialog = NewDialog();
    DG::PopUp popUp(*dialog, td::FilterPopUp);
    // From here the item has no dialog behind it. Calls that need one throw a logic error, while
    // the number is still available from the item itself.
    dialog.reset();
    EXPECT_THROW(popUp.AppendItem(), std::logic_error);
    EXPECT_THROW(popUp.Disable(), std::logic_error);
    EXPECT_EQ(popUp.GetId(), td::FilterPopUp);
}

}  // namespace
}  // namespace bpm::testing
