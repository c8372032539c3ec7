#include "platform/archicad_sim/HeadlessRun.hpp"

#include <QCoreApplication>
#include <exception>
#include <fstream>
#include <functional>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/archicad_sim/ScriptRunner.hpp"
#include "platform/archicad_sim/SessionDocument.hpp"
#include "platform/archicad_sim/SessionSummary.hpp"
#include "platform/dg/Application.hpp"
#include "support/EchoText.hpp"

namespace platform::sim {

namespace {

// Sends what is written to `from` to `to`'s buffer for the object's lifetime.
class StreamRedirect {
public:
    StreamRedirect(std::ostream& from, std::ostream& to)
        : from(from), previous(from.rdbuf(to.rdbuf())) {}
    ~StreamRedirect() { from.rdbuf(previous); }
    StreamRedirect(const StreamRedirect&) = delete;
    StreamRedirect& operator=(const StreamRedirect&) = delete;

private:
    std::ostream& from;
    std::streambuf* previous;
};

void EnsureOffscreenApplication() {
    if (QCoreApplication::instance() == nullptr) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    DG::EnsureApplication();
}

void WriteFile(const std::string& file, const std::string& text) {
    std::ofstream stream(file, std::ios::binary | std::ios::trunc);
    stream << text;
    stream.close();
    if (!stream) {
        throw std::runtime_error("Cannot write " + file);
    }
}

std::string CallLogText(const Session& session) {
    std::string text;
    for (const HostCall& call : session.Host().Log().Calls()) {
        text += call.ToString() + '\n';
    }
    return text;
}

}  // namespace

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
        std::optional<StreamRedirect> console(std::in_place, std::cout, std::cerr);
        Session session(request.session);
        ScriptRunner runner(session, lines);
        runner.Run();
        session.Close();
        console.reset();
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
            attempt([&] { WriteFile(*request.log, CallLogText(session)); });
        }
        attempt([&] {
            const std::string document =
                SessionDocument(session, runner.Dialogs())
                    .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace) +
                "\n";
            if (request.out) {
                WriteFile(*request.out, document);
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
