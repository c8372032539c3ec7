#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDialog>
#include <QEvent>
#include <QObject>
#include <QPointer>
#include <memory>
#include <string>
#include <vector>

#include "platform/archicad_sim/ScriptRunner.hpp"
#include "platform/archicad_sim/Session.hpp"
#include "platform/dg/Application.hpp"
#include "tests/addon/AddOnSession.hpp"

namespace bpm::testing {
namespace {

// Leaves a deferred deletion and a queued call behind at each click on a dialog's button (in
// the click's handling, as a handler of the add-on would) and whenever a dialog goes off the
// screen (in the window's own event), and notes whether all of them had arrived each time a
// dialog came up.
class LeftEvents : public QObject {
public:
    struct Left {
        // Neither outlives the test, delivered or not.
        ~Left() { delete doomed.data(); }

        QPointer<QObject> doomed;
        QObject receiver;
        bool called = false;
    };

    LeftEvents() { QCoreApplication::instance()->installEventFilter(this); }
    ~LeftEvents() override { QCoreApplication::instance()->removeEventFilter(this); }
    LeftEvents(const LeftEvents&) = delete;
    LeftEvents& operator=(const LeftEvents&) = delete;

    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* dialog = qobject_cast<QDialog*>(watched);
        if (dialog == nullptr) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            shownWithEarlierOnesDelivered.push_back(AllDelivered());
            for (QAbstractButton* button : dialog->findChildren<QAbstractButton*>()) {
                connect(button, &QAbstractButton::clicked, this, [this] { Leave(); });
            }
        } else if (event->type() == QEvent::Hide) {
            Leave();
        }
        return false;
    }

    void Leave() {
        auto& one = *left.emplace_back(std::make_unique<Left>());
        one.doomed = new QObject;
        one.doomed->deleteLater();
        QMetaObject::invokeMethod(
            &one.receiver, [&one] { one.called = true; }, Qt::QueuedConnection);
    }

    bool AllDelivered() const {
        for (const auto& one : left) {
            if (!one->doomed.isNull() || !one->called) {
                return false;
            }
        }
        return true;
    }

    // Held by pointer: the queued calls hold their addresses.
    std::vector<std::unique_ptr<Left>> left;
    std::vector<bool> shownWithEarlierOnesDelivered;
};

using SessionEventTest = AddOnSessionTest;

// A headless run has no event loop between its commands, and a dialog closed from the modal
// hook runs none either: what each command leaves must arrive before the next one starts.
TEST_F(SessionEventTest, WhatACommandsDialogLeavesArrivesBeforeTheNextCommand) {
    DG::EnsureApplication();
    platform::sim::Session session(Options());
    {
        platform::sim::ScriptRunner runner(session,
                                           {"menu 31666", "click 2", "menu 31666", "click 2"});
        const LeftEvents events;
        runner.Run();
        EXPECT_EQ(runner.Error(), std::nullopt);
        EXPECT_EQ(events.shownWithEarlierOnesDelivered, (std::vector<bool>{true, true}));
        ASSERT_EQ(events.left.size(), 4U) << "a click and a hide for each dialog";
        EXPECT_TRUE(events.AllDelivered()) << "the last command's events";
    }
    session.Close();
}

}  // namespace
}  // namespace bpm::testing
