/*
 * Turns the command line into a request and runs one session from it, in a window or headless.
 * RunCommandLine parses and checks the options before anything is loaded, then hands over to
 * RunHeadless or RunWindow. RunWindow starts Qt, loads the add-on, shows the window or takes a
 * picture of it, and afterwards closes the session and saves the project. Failures are told on
 * standard error and come back as kSessionFailed, which main passes on as the status.
 */
#include <CLI/CLI.hpp>
#include <QApplication>
#include <QBuffer>
#include <QByteArray>
#include <QMessageBox>
#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/archicad_sim/HeadlessRun.hpp"
#include "platform/archicad_sim/ProjectBrowser.hpp"
#include "platform/archicad_sim/Session.hpp"
#include "platform/archicad_sim/SimulatorWindow.hpp"
#include "platform/dg/Application.hpp"
#include "platform/dg/DisplayProbe.hpp"
#include "platform/host/AttributeRecords.hpp"
#include "platform/shell/ShellRequests.hpp"
#include "support/EchoText.hpp"
#include "support/FileReplacement.hpp"
#include "support/StandardOutput.hpp"

namespace {

using namespace platform::sim;

// What the window is to show first, and the picture of it to write instead of waiting for the
// user.
struct WindowRequest {
    std::optional<std::string> choose;  // KIND:INDEX of an attribute to choose in the browser
    std::optional<std::string> screenshot;
};

// "fill", "surface", "building-material" or "composite" and an index, as the type's number and the
// index; nothing for another text.
std::optional<std::pair<int, int>> ParseChoice(const std::string& text) {
    constexpr std::pair<const char*, platform::AttributeType> kKinds[] = {
        {"fill", platform::AttributeType::Fill},
        {"surface", platform::AttributeType::SurfaceMaterial},
        {"building-material", platform::AttributeType::BuildingMaterial},
        {"composite", platform::AttributeType::Composite},
    };
    // "composite:1" splits at 9 into the kind and "1". Only the first colon counts, so
    // "composite:1:2" leaves "1:2", which the number check refuses.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        return std::nullopt;
    }
    const std::string digits = text.substr(colon + 1);
    int index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    // The whole rest must be one number that fits an int: "1x" stops early and an overflow sets
    // the error. A minus sign is accepted, so a negative index is left for the browser to look up.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size()) {
        return std::nullopt;
    }
    for (const auto& [kind, type] : kKinds) {
        // Compares everything before the colon with the whole name, so neither "fil" nor "fills"
        // passes for "fill".
        if (text.compare(0, colon, kind) == 0) {
            return std::pair<int, int>{static_cast<int>(type), index};
        }
    }
    return std::nullopt;
}

// The window on the desktop: the session lives as long as the window; the project is saved
// once it has closed and the add-on has been unloaded.
int RunWindow(int& argc, char** argv, const HeadlessRequest& request, const WindowRequest& shown) {
    // Qt aborts the process on a display it cannot reach: say so instead, as for none.
    if (const std::optional<std::string> reason = DG::NoDisplayReason()) {
        std::cerr << valkor::EchoText(*reason) << "; run with --headless --script FILE"
                  << std::endl;
        return kSessionFailed;
    }
    DG::EnsureRuntimeFolder();
    QApplication application(argc, argv);
    QApplication::setApplicationName("archicad-sim");
    // Optional so that it can be built inside the try and used after it. Declared after the
    // application, it is destroyed first, while Qt is still there.
    std::optional<Session> session;
    try {
        // Done before the session is built, so a refusal comes before any add-on code has run.
        RefuseOverlappingFiles(request, {});
        session.emplace(request.session);
    } catch (const std::exception& error) {
        std::cerr << error.what() << std::endl;
        QMessageBox::critical(nullptr, "ArchiCAD (simulated)", error.what());
        return kSessionFailed;
    }
    platform::shell::SetDesktopMode(true);
    int status = kSessionDone;
    {
        // The window holds a reference to the session, so this block ends its life before the
        // session is closed below.
        SimulatorWindow window(*session);
        window.show();
        if (shown.choose) {
            const std::optional<std::pair<int, int>> choice = ParseChoice(*shown.choose);
            // A text that does not parse and an attribute the browser cannot find end alike. The
            // failed status then skips both the picture and the event loop, so the window goes
            // away at once.
            if (!choice || !window.Browser().ChooseAttribute(choice->first, choice->second)) {
                std::cerr << "--choose " << valkor::EchoText(*shown.choose)
                          << ": the project holds no such attribute (give fill, surface, "
                             "building-material or composite and an index, as composite:1)"
                          << std::endl;
                status = kSessionFailed;
            }
        }
        if (shown.screenshot && status == kSessionDone) {
            // show() only queues the first layout and paint; without this the picture could be
            // taken before they are done.
            QApplication::processEvents();
            QByteArray bytes;
            QBuffer buffer(&bytes);
            buffer.open(QIODevice::WriteOnly);
            // The picture is encoded in memory first, so a failed encoding never touches the
            // target file.
            if (!window.grab().save(&buffer, "PNG")) {
                std::cerr << "the window could not be encoded as PNG" << std::endl;
                status = kSessionFailed;
            } else {
                try {
                    // The view is given its length because PNG data contains zero bytes. It copies
                    // nothing, so `bytes` must live until the call returns.
                    valkor::ReplaceFile(*shown.screenshot,
                                        std::string_view(bytes.constData(),
                                                         static_cast<std::size_t>(bytes.size())));
                } catch (const std::exception& error) {
                    std::cerr << error.what() << std::endl;
                    status = kSessionFailed;
                }
            }
        } else if (status == kSessionDone) {
            // Blocks until the user closes the window; Qt's exit code then becomes the status.
            status = QApplication::exec();
        }
    }
    // Closing runs the add-on's clean-up while the host still exists, so what that does to the
    // project is in the saved file. The host belongs to the session, not to the module, and can
    // still be used afterwards.
    session->Close();
    // Tried even after an earlier failure, and a successful save does not clear the failed status.
    if (request.save) {
        try {
            session->Host().SaveProject(*request.save);
        } catch (const std::exception& error) {
            std::cerr << error.what() << std::endl;
            status = kSessionFailed;
        }
    }
    return status;
}

// The options are bound to local variables by reference, and parse() fills them in, so these must
// be declared before it and read only after it. Options that make sense in one mode are tied to
// --headless with needs or excludes, which makes a wrong mix a parse error.
int RunCommandLine(int argc, char** argv) {
    CLI::App app{
        "The simulated ArchiCAD: loads an add-on module, calls its entry points, shows its menu "
        "commands and runs them, in a window or headless from a script."};
    HeadlessRequest request;
    // Keeps the built-in path unless --addon is given; it is copied into the request once parsing
    // is done.
    std::string addOn = BPM_DEFAULT_ADDON;
    std::vector<std::string> failures;
    bool headless = false;
    app.add_option("--addon", addOn, "The add-on module to load (default: the built add-on)");
    app.add_option("--server-app", request.session.serverApplication,
                   "The server-application identifier the environment record names (1: "
                   "ArchiCAD)");
    app.add_option("--project", request.session.project,
                   "A saved project (JSON, as brenk-pm create --save writes it) to start from");
    app.add_option("--save", request.save, "Save the project here at the end");
    app.add_option("--fail", failures,
                   "OPERATION[=CODE][@N]: the host operation (named as in the call log: Report, "
                   "GLIB, CreateAttribute...) answers CODE (a name such as ErrNotFound or a "
                   "number; default ErrGeneral), on every call or only on its N-th; repeatable");
    bool checkDisplay = false;
    app.add_flag("--check-display", checkDisplay,
                 "Only tell whether the window could be shown here: exit 0, or 2 with the reason");
    CLI::Option* headlessFlag =
        app.add_flag("--headless", headless, "Run without a window, on Qt's offscreen platform");
    app.add_option("--script", request.script,
                   "The session's actions, one per line: menu N, click ITEM, pick ITEM N, dialog, "
                   "screenshot FILE")
        ->needs(headlessFlag);
    app.add_option("--out", request.out,
                   "Write the session's JSON document here (default: standard output)")
        ->needs(headlessFlag);
    app.add_flag("--summary", request.summary,
                 "Print a readable account of the session to standard output (needs --out)")
        ->needs(headlessFlag);
    app.add_option("--log", request.log, "Write the host's call log here, one call a line")
        ->needs(headlessFlag);
    WindowRequest shown;
    app.add_option("--choose", shown.choose,
                   "KIND:INDEX: the attribute the window shows first in its browser and pane "
                   "(fill, surface, building-material or composite; as composite:1)")
        ->excludes(headlessFlag);
    app.add_option("--window-screenshot", shown.screenshot,
                   "Write a PNG of the window once shown and close it, instead of waiting")
        ->excludes(headlessFlag);

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& success) {
        // Success, which --help throws, derives from ParseError in CLI11, so it has to be caught
        // first. exit() prints the help and returns 0.
        return app.exit(success);
    } catch (const CLI::ParseError& error) {
        // Called for its message only: its own code is dropped, so a bad option ends with the same
        // status as other failures.
        app.exit(error);
        return kSessionFailed;
    }
    // An empty path would name the working folder, or standard output for --out.
    for (const char* name :
         {"--addon", "--project", "--save", "--script", "--out", "--log", "--window-screenshot"}) {
        // results() holds what was typed, so an option that was not given has an empty list and
        // passes, while --out "" is refused. The names must match the options added above, since
        // get_option throws for an unknown one.
        const std::vector<std::string>& given = app.get_option(name)->results();
        if (std::find(given.begin(), given.end(), std::string()) != given.end()) {
            std::cerr << "empty path for " << name << std::endl;
            return kSessionFailed;
        }
    }
    // Answers before the --fail texts are read and before a session exists, so no add-on is loaded
    // for this question.
    if (checkDisplay) {
        if (const std::optional<std::string> reason = DG::NoDisplayReason()) {
            std::cerr << valkor::EchoText(*reason) << std::endl;
            return kSessionFailed;
        }
        return kSessionDone;
    }
    request.session.addOn = addOn;
    try {
        // Read here, not by the parser, so that a malformed text is told with the option's name
        // before any session starts.
        for (const std::string& failure : failures) {
            request.session.failures.push_back(ParseFailureInjection(failure));
        }
    } catch (const std::invalid_argument& error) {
        std::cerr << "--fail: " << error.what() << std::endl;
        return kSessionFailed;
    }
    if (headless) {
        return RunHeadless(request, std::cout, std::cerr);
    }
    return RunWindow(argc, argv, request, shown);
}

}  // namespace

int main(int argc, char** argv) {
    // Comes before the command line is read, since parsing may already print the help. The command
    // runs to its end before FinishStandardOutput is entered, which gets its status and gives the
    // process's exit code.
    valkor::GuardStandardOutput();
    return valkor::FinishStandardOutput(RunCommandLine(argc, argv), "archicad-sim", std::cerr);
}
