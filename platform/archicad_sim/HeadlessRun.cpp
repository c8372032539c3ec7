/*
 * Runs a whole session without a display and turns its outcome into files, stream text and an exit
 * status. RunHeadless reads the script, has RefuseOverlappingFiles compare the paths involved, and
 * only then builds the Session and lets a ScriptRunner play the lines on it. After the session is
 * closed, the saved project, the call log, the JSON document and the summary are produced from it
 * in that order. Console output is diverted while the session works and restored before anything
 * is written to the caller's streams.
 */
#include "platform/archicad_sim/HeadlessRun.hpp"

#include <QCoreApplication>
#include <exception>
#include <filesystem>
#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/archicad_sim/ScriptAction.hpp"
#include "platform/archicad_sim/ScriptRunner.hpp"
#include "platform/archicad_sim/SessionDocument.hpp"
#include "platform/archicad_sim/SessionSummary.hpp"
#include "platform/dg/Application.hpp"
#include "support/EchoText.hpp"
#include "support/FileReplacement.hpp"
#include "support/RunFiles.hpp"

namespace platform::sim {

namespace {

// Sends what is written to `from` to `to`'s buffer for the object's lifetime.
class StreamRedirect {
public:
    // rdbuf(buffer) installs the new buffer and returns the old one, so one initializer both
    // diverts the stream and remembers what to put back. The buffer of `to` is borrowed and must
    // outlive this object.
    StreamRedirect(std::ostream& from, std::ostream& to)
        : from(from), previous(from.rdbuf(to.rdbuf())) {}
    ~StreamRedirect() { from.rdbuf(previous); }
    StreamRedirect(const StreamRedirect&) = delete;
    StreamRedirect& operator=(const StreamRedirect&) = delete;

private:
    std::ostream& from;
    std::streambuf* previous;
};

// Qt reads the platform variable while the application object is being constructed, so it has to
// be set before DG::EnsureApplication. When an application already exists the variable would come
// too late, and that application keeps its platform.
void EnsureOffscreenApplication() {
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    DG::EnsureApplication();
}

std::string CallLogText(const Session& session) {
    std::string text;
    for (const HostCall& call : session.Host().Log().Calls()) {
        text += call.ToString() + '\n';
    }
    return text;
}

}  // namespace

void RefuseOverlappingFiles(const HeadlessRequest& request,
                            const std::vector<std::string>& scriptLines) {
    std::vector<valkor::RunFile> inputs = {{"the loaded module", request.session.addOn, false, ""}};
    // A module path that names no folder is the session's to refuse, with its own message.
    std::error_code noFolder;
    // The error_code overload reports a path that can't be made absolute through `noFolder`
    // instead of throwing, so the folder is listed only when one could be worked out.
    const std::filesystem::path module = std::filesystem::absolute(request.session.addOn, noFolder);
    if (!noFolder && !request.session.addOn.empty()) {
        for (valkor::RunFile& beside :
             valkor::FolderEntries(module.parent_path(), "the add-on's file")) {
            inputs.push_back(std::move(beside));
        }
    }
    if (request.session.project) {
        inputs.push_back({"--project", *request.session.project, false, "--save"});
    }
    if (request.script) {
        inputs.push_back({"--script", *request.script, false, ""});
    }
    std::vector<valkor::RunFile> outputs;
    for (const auto& [role, file] :
         {std::pair{"--save", &request.save}, std::pair{"--out", &request.out},
          std::pair{"--log", &request.log}}) {
        if (*file) {
            outputs.push_back({role, **file, false, ""});
        }
    }
    // The fixed files are compared first, so a clash among them is reported even when the script
    // has no screenshot line.
    valkor::RefuseOverlappingRunFiles(inputs, outputs);
    // A script may write one screenshot file again and again; only the run's other files are
    // out of its reach.
    for (std::size_t line = 1; line <= scriptLines.size(); ++line) {
        std::optional<ScriptAction> action;
        try {
            action = ParseScriptLine(scriptLines[line - 1], static_cast<int>(line));
        } catch (const ScriptError&) {
            // The run reports the line when it reaches it.
        }
        if (action && action->kind == ActionKind::Screenshot) {
            // Each screenshot line gets its own copy of the outputs. Two lines that write the same
            // picture are therefore never compared with each other, only with the inputs and the
            // run's other outputs.
            std::vector<valkor::RunFile> written = outputs;
            written.push_back(
                {"the screenshot of line " + std::to_string(line), action->file, false, ""});
            valkor::RefuseOverlappingRunFiles(inputs, written);
        }
    }
}

int RunHeadless(const HeadlessRequest& request, std::ostream& out, std::ostream& err) {
    if (request.summary && !request.out) {
        err << "--summary needs --out FILE: standard output carries the summary then" << std::endl;
        return kSessionFailed;
    }
    int status = kSessionDone;
    try {
        EnsureOffscreenApplication();
        const std::vector<std::string> lines =
            request.script ? ReadScriptLines(*request.script) : std::vector<std::string>();
        // This must precede the Session and every write: a clash throws here, while all files are
        // still as they were.
        RefuseOverlappingFiles(request, lines);
        // Declared before the session, so that if the session or the runner throws, both are
        // destroyed while the diversion still holds. Being optional, it can also be ended early on
        // the normal path.
        std::optional<StreamRedirect> console(std::in_place, std::cout, std::cerr);
        Session session(request.session);
        ScriptRunner runner(session, lines);
        runner.Run();
        session.Close();
        // `out` may be std::cout itself; without this reset the document would go to standard
        // error.
        console.reset();
        // A script error sets the status but does not return: the outputs below still show how far
        // the session got.
        if (const std::optional<ScriptError>& error = runner.Error()) {
            err << valkor::EchoText(request.script.value_or("script")) << ": " << error->what()
                << std::endl;
            status = kSessionFailed;
        }

        // Each output is written even when another fails: together they tell what happened.
        const auto attempt = [&](const std::function<void()>& write) {
            try {
                write();
            } catch (const std::exception& error) {
                err << valkor::EscapeControls(error.what()) << std::endl;
                status = kSessionFailed;
            }
        };
        if (request.save) {
            attempt([&] { session.Host().SaveProject(*request.save); });
        }
        if (request.log) {
            attempt([&] { valkor::ReplaceFile(*request.log, CallLogText(session)); });
        }
        attempt([&] {
            // The `replace` handler substitutes bytes that are not valid UTF-8; the default
            // handler would throw and leave no document.
            const std::string document =
                SessionDocument(session, runner.Dialogs())
                    .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
                "\n";
            if (request.out) {
                valkor::ReplaceFile(*request.out, document);
            } else {
                out << document << std::flush;
            }
        });
        if (request.summary) {
            attempt([&] { out << SessionSummary(session) << std::flush; });
        }
    } catch (const std::exception& error) {
        // A project or module path, or a project's member name, is repeated here.
        err << valkor::EscapeControls(error.what()) << std::endl;
        return kSessionFailed;
    }
    return status;
}

}  // namespace platform::sim
