#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/archicad_sim/Session.hpp"

namespace platform::sim {

// What `archicad-sim --headless` is asked to do.
struct HeadlessRequest {
    SessionOptions session;
    std::optional<std::string> script;  // the script file; none: no actions
    std::optional<std::string> out;     // the JSON document's file; none: the `out` stream
    std::optional<std::string> save;    // where the project is saved at the end
    std::optional<std::string> log;     // where the host's call log goes, one call a line
    bool summary = false;               // SessionSummary to the `out` stream (needs `out`)
};

// Exit statuses of a headless run.
inline constexpr int kSessionDone = 0;
inline constexpr int kSessionFailed = 2;

// Runs a session with no display (Qt's offscreen platform): the module's entry protocol, the
// script, the clean-up; then the project saved, the call log written, and the document
// (SessionDocument) written to the file or to `out`, with the summary after it when asked. The
// add-on's own console output goes to standard error meanwhile, so that standard output carries
// the document alone. Answers kSessionDone, or kSessionFailed with the reason on `err`: a script
// line that could not be done (named with the script and its line; the document is still
// written), a session that could not start (a project or module that does not load, or an
// output that would write over an input or another output; no document), or a save or a file
// that failed (each file is replaced whole or left as it was).
int RunHeadless(const HeadlessRequest& request, std::ostream& out, std::ostream& err);

// Throws valkor::OverlappingRunFiles, naming both files, when a file the run would write (--save,
// --out, --log, a screenshot line of the script) is one it reads (the module, what lies beside
// it, the project unless it is also --save, the script) or another it writes. RunHeadless calls
// it before the session starts; the window's run calls it with no script lines.
void RefuseOverlappingFiles(const HeadlessRequest& request,
                            const std::vector<std::string>& scriptLines);

}  // namespace platform::sim
