/*
 * Checks which acts the automation layer refuses and in what words, and that events queued while a
 * hook closes a dialog can still be delivered afterwards. Each refused act is one table row: a
 * lambda run on a freshly prepared dialog, and the end of the error text it must give. The test
 * body prepares the same state for every row, so the expected texts depend on it: change the
 * number of pop-up entries and several messages change too. The last test goes through a real
 * modal run instead.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QObject>
#include <QPointer>
#include <functional>
#include <ostream>
#include <string>

#include "platform/dg/Automation.hpp"
#include "platform/dg/Button.hpp"
#include "platform/dg/PopUp.hpp"
#include "platform/dg/RadioButton.hpp"
#include "tests/platform/dg/DialogFixture.hpp"

namespace bpm::testing {
namespace {

namespace automation = DG::Automation;
namespace td = test_dialog;

struct RefusedAct {
    // Also becomes the suffix of the test's name, so it must be unique and hold only characters
    // that GoogleTest accepts there.
    std::string name;
    std::function<void(DG::ModalDialog&)> act;
    // What follows the dialog's number and title in the error, punctuation included: ": item 1
    // ..." for an item, " is not open" for the dialog itself.
    std::string message;
};

// GoogleTest finds this by argument-dependent lookup and prints the name instead of the struct's
// bytes.
void PrintTo(const RefusedAct& value, std::ostream* out) {
    *out << value.name;
}

class RefusedActTest : public DialogTest, public ::testing::WithParamInterface<RefusedAct> {};

// The pop-up has three entries, the create button is disabled and the lone radio hidden.
TEST_P(RefusedActTest, ThrowsAMessageNamingTheItem) {
    const auto dialog = NewDialog();
    DG::PopUp popUp(*dialog, td::FilterPopUp);
    for (int i = 0; i < 3; ++i) {
        popUp.AppendItem();
    }
    DG::Button(*dialog, td::CreateButton).Disable();
    DG::RadioButton(*dialog, td::LoneRadio).Hide();
    RecordingObserver observer;
    // Attached after the entries are appended, so setting up cannot be mistaken for an effect of
    // the act.
    popUp.Attach(observer);
    try {
        GetParam().act(*dialog);
        FAIL() << "no exception";
    } catch (const automation::Error& error) {
        EXPECT_EQ(error.what(), "dialog 9100 \"Próba párbeszéd\"" + GetParam().message);
    }
    EXPECT_TRUE(observer.events.empty());
}

// The numbers sit just outside the valid ranges: items run from 1 to 13, so 0 and 14 fail, and
// entries from 1 to 3, so 0 and 4 do.
INSTANTIATE_TEST_SUITE_P(
    Acts, RefusedActTest,
    ::testing::Values(
        RefusedAct{"ClickNoSuchItem", [](auto& d) { automation::Click(d, 14); },
                   ": no item 14 (it has 13)"},
        RefusedAct{"ClickAPopUp", [](auto& d) { automation::Click(d, td::FilterPopUp); },
                   ": item 10 (popUp) takes no clicks (only buttons, icon buttons and radio "
                   "buttons do)"},
        RefusedAct{"ClickAPicture", [](auto& d) { automation::Click(d, td::Banner); },
                   ": item 4 (picture) takes no clicks (only buttons, icon buttons and radio "
                   "buttons do)"},
        RefusedAct{"ClickDisabled", [](auto& d) { automation::Click(d, td::CreateButton); },
                   ": item 1 (button) is disabled"},
        RefusedAct{"ClickHidden", [](auto& d) { automation::Click(d, td::LoneRadio); },
                   ": item 8 (radioButton) is hidden"},
        RefusedAct{"PickNoSuchItem", [](auto& d) { automation::Pick(d, 0, 1); },
                   ": no item 0 (it has 13)"},
        RefusedAct{"PickAButton", [](auto& d) { automation::Pick(d, td::CancelButton, 1); },
                   ": item 2 (button) has no entries to pick (only pop-ups and list views do)"},
        RefusedAct{"PickEntryZero", [](auto& d) { automation::Pick(d, td::FilterPopUp, 0); },
                   ": item 10 (popUp) has no entry 0 (it has 3)"},
        RefusedAct{"PickPastTheEnd", [](auto& d) { automation::Pick(d, td::FilterPopUp, 4); },
                   ": item 10 (popUp) has no entry 4 (it has 3)"},
        RefusedAct{"PickTheLastByMinusOne",
                   [](auto& d) { automation::Pick(d, td::FilterPopUp, DG::LastItem); },
                   ": item 10 (popUp) has no entry -1 (it has 3)"},
        RefusedAct{"PickInAnEmptyList", [](auto& d) { automation::Pick(d, td::RowList, 1); },
                   ": item 11 (listView) has no entry 1 (it has 0)"},
        RefusedAct{"CloseAClosedWindow", [](auto& d) { automation::CloseWindow(d); },
                   " is not open"}),
    [](const ::testing::TestParamInfo<RefusedAct>& info) { return info.param.name; });

// A run without an event loop, as the headless application's, closes its dialogs from the hook.
TEST_F(DialogTest, EventsLeftByADialogClosedFromTheHookAreDeliveredOnRequest) {
    // A QPointer turns null when its object is destroyed, so the deletion can be seen without
    // touching freed memory.
    QPointer<QObject> doomed = new QObject;
    bool called = false;
    {
        const auto dialog = NewDialog();
        const automation::ModalHookScope hook([&](DG::ModalDialog& shown) {
            // Both this and the queued call only post an event; neither has taken effect when the
            // hook returns.
            doomed->deleteLater();
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [&] { called = true; }, Qt::QueuedConnection);
            automation::CloseWindow(shown);
        });
        dialog->Invoke();
    }
    automation::DeliverPendingEvents();
    EXPECT_TRUE(doomed.isNull());
    EXPECT_TRUE(called);
}

}  // namespace
}  // namespace bpm::testing
