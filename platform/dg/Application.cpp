/*
 * Gives dialogs and icons a QApplication, the program's own or one made at the first need, and
 * holds the process-wide switch for tool tips.
 */
#include "platform/dg/Application.hpp"

#include <QApplication>
#include <atomic>
#include <memory>
#include <stdexcept>

#include "platform/dg/qt/ItemCore.hpp"

namespace DG {

namespace {

std::atomic<bool> toolTipsEnabled = false;

bool NoDisplay() {
    return qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") &&
           qEnvironmentVariableIsEmpty("DISPLAY") && qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

// The application DG makes when the program has none, with the arguments it keeps for Qt.
struct OwnApplication {
    OwnApplication() {
        if (NoDisplay()) {
            // Counts in the two platform arguments that argv already holds; with argc at 1 Qt sees
            // just the program name.
            argc = 3;
        }
        application = std::make_unique<QApplication>(argc, argv);
    }

    char program[4] = "bpm";
    char platformOption[10] = "-platform";
    char platformName[10] = "offscreen";
    char* argv[4] = {program, platformOption, platformName, nullptr};
    int argc = 1;
    // Declared last, so destroyed first: Qt refers to argc and argv for the application's whole
    // life.
    std::unique_ptr<QApplication> application;
};

}  // namespace

void EnsureApplication() {
    if (QCoreApplication* existing = QCoreApplication::instance()) {
        if (qobject_cast<QApplication*>(existing) == nullptr) {
            throw std::runtime_error(
                "DG needs a QApplication, but the program made a Qt application without "
                "widgets");
        }
        return;
    }
    // Built by the first call that gets here; later calls find the instance above and return
    // early.
    static OwnApplication own;
}

void EnableToolTips() {
    toolTipsEnabled = true;
}

namespace detail {

bool ToolTipsEnabled() {
    return toolTipsEnabled;
}

}  // namespace detail
}  // namespace DG
