#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dg/Automation.hpp"
#include "platform/dg/Button.hpp"
#include "platform/dg/PopUp.hpp"
#include "tests/platform/dg/DialogFixture.hpp"

namespace bpm::testing {
namespace {

namespace automation = DG::Automation;
namespace td = test_dialog;

// Runs an act whose handler throws "a controller fault": the act must pass the fault on, and a
// refusal of the act itself is a failure of the test.
void ExpectControllerFault(const std::function<void()>& act) {
    try {
        act();
        ADD_FAILURE() << "no exception";
    } catch (const automation::Error& refused) {
        ADD_FAILURE() << "the act was refused: " << refused.what();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "a controller fault");
    }
}

// The widget of the shown dialog's push button with that text; null when there is none.
QPushButton* ShownButton(const QString& text) {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (qobject_cast<QDialog*>(window) == nullptr || !window->isVisible()) {
            continue;
        }
        for (QPushButton* button : window->findChildren<QPushButton*>()) {
            if (button->text() == text) {
                return button;
            }
        }
    }
    return nullptr;
}

// Each test sets its own hook; none survives it.
class ModalDialogTest : public DialogTest {
protected:
    // The hook is shared by the whole process and may capture this fixture or a test's locals by
    // reference, so one left behind would refer to destroyed objects in a later test.
    ~ModalDialogTest() override { automation::SetModalHook({}); }

    std::unique_ptr<DG::ModalDialog> dialog = NewDialog();
    RecordingObserver observer;
};

TEST_F(ModalDialogTest, TheHookRunsWhileTheDialogIsOpenAndAbortEndsIt) {
    int calls = 0;
    automation::SetModalHook([&](DG::ModalDialog& open) {
        ++calls;
        EXPECT_EQ(&open, dialog.get());
        EXPECT_EQ(automation::CurrentModalDialog(), dialog.get());
        EXPECT_TRUE(automation::IsOpen(open));
        open.Abort();
        // Abort closes the dialog at once, but it stays the current one until Invoke has returned.
        // Being open and being current are thus separate states.
        EXPECT_EQ(automation::CurrentModalDialog(), dialog.get()) << "until Invoke returns";
        EXPECT_FALSE(automation::IsOpen(open));
    });
    EXPECT_EQ(automation::CurrentModalDialog(), nullptr);
    EXPECT_FALSE(automation::IsOpen(*dialog));
    dialog->Invoke();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(automation::CurrentModalDialog(), nullptr);
    // It can be shown again.
    dialog->Invoke();
    EXPECT_EQ(calls, 2);
}

TEST_F(ModalDialogTest, AHandlerCanCloseTheDialog) {
    DG::Button cancel(*dialog, td::CancelButton);
    cancel.Attach(observer);
    // The handler's Abort is what lets Invoke return, since the hook itself only clicks.
    observer.then = [&] { dialog->Abort(); };
    automation::SetModalHook(
        [](DG::ModalDialog& open) { automation::Click(open, td::CancelButton); });
    dialog->Invoke();
    EXPECT_EQ(observer.events.front(), "click 2");
}

TEST_F(ModalDialogTest, ClosingTheWindowEndsItWithoutAnyEvent) {
    DG::Button cancel(*dialog, td::CancelButton);
    cancel.Attach(observer);
    automation::SetModalHook([](DG::ModalDialog& open) { automation::CloseWindow(open); });
    dialog->Invoke();
    EXPECT_TRUE(observer.events.empty());
    // Closing the window is an act on an open dialog, so it fails once Invoke has returned.
    EXPECT_THROW(automation::CloseWindow(*dialog), automation::Error) << "no longer open";
}

TEST_F(ModalDialogTest, WhenTheHookLeavesItOpenTheModalLoopRunsUntilItCloses) {
    automation::SetModalHook([&](DG::ModalDialog& open) {
        // A zero timer fires only when an event loop runs. The hook returns with the dialog still
        // open, so the click proves that Invoke went on into its loop.
        QTimer::singleShot(0, [&open] { automation::Click(open, td::CreateButton); });
    });
    DG::Button create(*dialog, td::CreateButton);
    create.Attach(observer);
    observer.then = [&] { dialog->Abort(); };
    dialog->Invoke();
    EXPECT_EQ(observer.events.front(), "click 1");
}

TEST_F(ModalDialogTest, AHandlersExceptionClosesTheDialogAndLeavesInvoke) {
    DG::PopUp popUp(*dialog, td::FilterPopUp);
    popUp.AppendItem();
    popUp.AppendItem();
    popUp.Attach(observer);
    observer.then = [] { throw std::runtime_error("a controller fault"); };
    automation::SetModalHook([](DG::ModalDialog& open) {
        QTimer::singleShot(0, [&open] {
            // The act throws where it is made; the dialog closes and Invoke returns.
            ExpectControllerFault([&] { automation::Pick(open, td::FilterPopUp, 2); });
            // A refused act leaves the dialog open: end the loop rather than wait for ever.
            if (automation::IsOpen(open)) {
                ADD_FAILURE() << "the dialog stayed open";
                open.Abort();
            }
        });
    });
    EXPECT_NO_THROW(dialog->Invoke());

    // Within the hook the act itself throws, and so does Invoke.
    automation::SetModalHook([](DG::ModalDialog& open) {
        automation::Pick(open, td::FilterPopUp, 1);
        // A pick that reached no handler leaves the dialog open: end it rather than wait.
        ADD_FAILURE() << "the pick threw nothing";
        open.Abort();
    });
    try {
        dialog->Invoke();
        FAIL() << "no exception";
    } catch (const automation::Error& refused) {
        FAIL() << "the pick was refused: " << refused.what();
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "a controller fault");
    }
    EXPECT_EQ(automation::CurrentModalDialog(), nullptr);
    EXPECT_EQ(observer.events.size(), 2U);
}

// No act of automation here: the click comes from the button's widget on a timer of the modal
// loop, as a user's would, so only Invoke can hand the handler's fault on.
TEST_F(ModalDialogTest, AHandlersExceptionOnAnEventOfTheLoopLeavesInvoke) {
    DG::Button create(*dialog, td::CreateButton);
    create.Attach(observer);
    observer.then = [] { throw std::runtime_error("a controller fault"); };
    bool clicked = false;
    automation::SetModalHook([&clicked](DG::ModalDialog& open) {
        QPushButton* button = ShownButton(QString::fromUtf8("Létrehozás"));
        if (button == nullptr) {
            ADD_FAILURE() << "no create button on the screen";
            open.Abort();
            return;
        }
        QTimer::singleShot(0, button, [button, &clicked] {
            clicked = true;
            button->click();
        });
        // Should the fault not close the dialog, the loop still ends, with the test failed.
        QTimer::singleShot(2000, button, [&open] { open.Abort(); });
    });
    try {
        dialog->Invoke();
        ADD_FAILURE() << "no exception";
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "a controller fault");
    }
    EXPECT_TRUE(clicked);
    EXPECT_EQ(observer.events, (std::vector<std::string>{"click 1"}));
    EXPECT_FALSE(automation::IsOpen(*dialog));
    EXPECT_EQ(automation::CurrentModalDialog(), nullptr);
}

TEST_F(ModalDialogTest, AnExceptionFromTheHookClosesTheDialogAndLeavesInvoke) {
    automation::SetModalHook([](DG::ModalDialog&) { throw std::invalid_argument("bad script"); });
    EXPECT_THROW(dialog->Invoke(), std::invalid_argument);
    // Leaving by an exception must also end the dialog's time as the current one.
    EXPECT_EQ(automation::CurrentModalDialog(), nullptr);
}

TEST_F(ModalDialogTest, AnOpenDialogCannotBeInvokedAgain) {
    automation::SetModalHook([](DG::ModalDialog& open) {
        // The refused call leaves the dialog open, so the hook still has to abort it.
        EXPECT_THROW(open.Invoke(), std::logic_error);
        open.Abort();
    });
    dialog->Invoke();
}

TEST_F(ModalDialogTest, ActsOutsideInvokeReportAHandlersExceptionAtOnce) {
    DG::Button create(*dialog, td::CreateButton);
    create.Attach(observer);
    observer.then = [] { throw std::runtime_error("at once"); };
    EXPECT_THROW(automation::Click(*dialog, td::CreateButton), std::runtime_error);
    // Nothing is left over for the next act.
    observer.then = nullptr;
    // The earlier exception was delivered to its own click and must not be kept and thrown again
    // here.
    EXPECT_NO_THROW(automation::Click(*dialog, td::CreateButton));
}

TEST_F(ModalDialogTest, NestedDialogsAreCurrentInnermostFirst) {
    const auto inner = NewDialog();
    std::vector<DG::ModalDialog*> seen;
    automation::SetModalHook([&](DG::ModalDialog& open) {
        seen.push_back(automation::CurrentModalDialog());
        // The hook also runs for the inner dialog, and this condition keeps that from invoking
        // itself. The order is: outer recorded, inner recorded and aborted, outer recorded again
        // once the inner Invoke has returned, then aborted.
        if (&open == dialog.get()) {
            inner->Invoke();
            seen.push_back(automation::CurrentModalDialog());
        }
        open.Abort();
    });
    dialog->Invoke();
    EXPECT_EQ(seen, (std::vector<DG::ModalDialog*>{dialog.get(), inner.get(), dialog.get()}));
}

}  // namespace
}  // namespace bpm::testing
