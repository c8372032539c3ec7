/*
 * Plays the add-on's product manager against a simulated host and gathers what it left behind into
 * one JSON document. RunDialog checks the request, turns a screenshot file into a hook on the
 * shown dialog and hands both to PlayDialog, which does the run and returns the text to print. The
 * shell's request list and std::cout are shared by the whole process, so PlayDialog resets the one
 * and redirects the other around the run.
 */
#include "tools/brenk_pm/DialogCommand.hpp"

#include <QGuiApplication>
#include <QString>
#include <iostream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "addon/BrenkApplication.hpp"
#include "platform/dg/Application.hpp"
#include "platform/dg/Automation.hpp"
#include "platform/dg/ModalDialog.hpp"
#include "platform/shell/ShellRequests.hpp"
#include "platform/simulator/SimulatedEnvironment.hpp"
#include "platform/simulator/SimulatedProject.hpp"
#include "support/FileReplacement.hpp"
#include "tools/brenk_pm/CommandFiles.hpp"
#include "tools/brenk_pm/CommandStatus.hpp"
#include "tools/brenk_pm/SimulatedAddOnHost.hpp"

namespace brenk::tools {

namespace {

// Qt's platforms that show nothing on a screen.
bool Headless() {
    // Both callers ensure the application first, since Qt knows its platform name only once the
    // application exists.
    const QString platform = QGuiApplication::platformName();
    return platform == QStringLiteral("offscreen") || platform == QStringLiteral("minimal");
}

// What the add-on writes to standard output while it runs, kept apart from the tool's JSON.
class ConsoleCapture {
public:
    // `text` is declared before `previous`, so it is already built when its buffer is installed
    // here.
    ConsoleCapture() : previous(std::cout.rdbuf(text.rdbuf())) {}
    ~ConsoleCapture() { std::cout.rdbuf(previous); }
    ConsoleCapture(const ConsoleCapture&) = delete;
    ConsoleCapture& operator=(const ConsoleCapture&) = delete;

    std::string Text() const { return text.str(); }

private:
    std::ostringstream text;
    std::streambuf* previous;
};

nlohmann::json ShellRequestsJson() {
    // Starting from an explicit array makes a run without requests print [] and not null.
    nlohmann::json requests = nlohmann::json::array();
    for (const platform::shell::Request& request : platform::shell::Requests()) {
        requests.push_back({{"verb", request.verb}, {"target", request.target}});
    }
    return requests;
}

}  // namespace

DialogDocument PlayDialog(const DialogRequest& request,
                          const std::function<void(DG::ModalDialog&)>& user) {
    DG::EnsureApplication();
    SimulatedAddOnHost addOnHost(request.dataFolder, request.projectFile);
    platform::shell::ClearRequests();
    platform::shell::SetDesktopMode(!Headless());

    std::string console;
    {
        // The block bounds both the redirection and the hook: leaving it, also by an exception,
        // removes the hook and then restores std::cout. The text is copied out before that.
        const ConsoleCapture capture;
        const DG::Automation::ModalHookScope hook(user);
        BrenkApplication::Instance().RunProductManager();
        console = capture.Text();
    }
    // A run that throws never gets here, so the save file is left as it was.
    if (request.saveFile) {
        addOnHost.Host().SaveProject(*request.saveFile);
    }
    std::string report;
    for (const platform::ReportEntry& entry : addOnHost.Host().Environment().Reports()) {
        report += entry.text;
    }
    // Invalid UTF-8 is replaced, where the default handler would throw and lose the document after
    // the run.
    const auto dump = [](const nlohmann::json& value, int indent) {
        return value.dump(indent, ' ', false, nlohmann::json::error_handler_t::replace);
    };
    std::string json =
        "{\n\"report\": " + dump(report, -1) + ",\n\"console\": " + dump(console, -1) +
        ",\n\"shell\": " + dump(ShellRequestsJson(), -1) +
        ",\n\"project\": " + dump(platform::ProjectToJson(addOnHost.Host().Project()), 2) + "\n}\n";
    return {std::move(json), std::move(report)};
}

int RunDialog(const DialogRequest& request) {
    DG::EnsureApplication();
    const bool headless = Headless();
    if (headless && !request.screenshotFile) {
        throw std::invalid_argument(
            "There is no display to show the dialog on; give --screenshot FILE to render it "
            "offscreen");
    }
    // Checked before the run, since both the screenshot and the save write to disk.
    RefuseOutputsOverInputs(
        {request.dataFolder, request.projectFile, request.saveFile, request.screenshotFile});
    std::function<void(DG::ModalDialog&)> user;
    // Left empty without a screenshot file; the dialog then waits for the person at the desktop.
    if (request.screenshotFile) {
        user = [&request, headless](DG::ModalDialog& shown) {
            valkor::ReplaceFile(*request.screenshotFile, DG::Automation::ScreenshotPng(shown));
            // Without a display nobody else can end the modal loop; on a desktop the dialog stays
            // open after its picture is taken.
            if (headless) {
                shown.Abort();
            }
        };
    }
    const DialogDocument document = PlayDialog(request, user);
    std::cout << document.json << std::flush;
    return StatusOfErrorText(document.report);
}

}  // namespace brenk::tools
