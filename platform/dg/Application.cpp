#include "platform/dg/Application.hpp"

#include <unistd.h>

#include <QApplication>
#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <system_error>

#include "platform/dg/DisplayProbe.hpp"
#include "platform/dg/qt/ItemCore.hpp"

namespace DG {

namespace {

std::atomic<bool> toolTipsEnabled = false;

// A display that cannot be reached counts as none: Qt would abort the process on it.
bool NoDisplay() {
    return NoDisplayReason().has_value();
}

// Qt wants a runtime folder of the user's own and, without a desktop session to name one, says so
// on standard error at every start. This one lasts until the process that made it exits.
class PrivateRuntimeFolder {
public:
    PrivateRuntimeFolder() {
        if (!qEnvironmentVariableIsEmpty("XDG_RUNTIME_DIR")) {
            return;
        }
        std::error_code error;
        std::string pattern =
            (std::filesystem::temp_directory_path(error) / "bpm-runtime-XXXXXX").string();
        // mkdtemp makes it 0700, as Qt demands of a runtime folder.
        if (error || ::mkdtemp(pattern.data()) == nullptr) {
            return;  // Qt then says what it says
        }
        folder = pattern;
        owner = ::getpid();
        ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
    }
    ~PrivateRuntimeFolder() {
        // A forked child that exits normally must not take its parent's folder with it.
        if (folder.empty() || ::getpid() != owner) {
            return;
        }
        std::error_code error;
        std::filesystem::remove_all(folder, error);
        ::unsetenv("XDG_RUNTIME_DIR");
    }
    PrivateRuntimeFolder(const PrivateRuntimeFolder&) = delete;
    PrivateRuntimeFolder& operator=(const PrivateRuntimeFolder&) = delete;

private:
    std::filesystem::path folder;
    pid_t owner = 0;
};

// The application DG makes when the program has none, with the arguments it keeps for Qt.
struct OwnApplication {
    OwnApplication() {
        EnsureRuntimeFolder();
        if (NoDisplay()) {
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

void EnsureRuntimeFolder() {
    static PrivateRuntimeFolder folder;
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
