// A scripted session of the simulated ArchiCAD with the built add-on module, as
// `archicad-sim --headless` plays it, on a fuzzed script and catalogue (the script, the marker
// line, the attribute file, the marker line, the catalogue). The module is loaded from a folder
// of its own that holds the fuzzed data files beside links to the ready add-on folder's others.
// Whatever the script and the files hold, the session ends with a status and a document.

#include <dlfcn.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/FuzzInput.hpp"
#include "platform/archicad_sim/HeadlessRun.hpp"
#include "platform/archicad_sim/ScriptAction.hpp"
#include "platform/archicad_sim/ScriptRunner.hpp"
#include "platform/simulator/SimulatedEnvironment.hpp"
#include "tests/common/CapturedStream.hpp"

namespace {

namespace fs = std::filesystem;

// The add-on's data files, which the input holds, and the rest of its folder.
constexpr char kAttributeFile[] = "brenk_attributes.xml";
constexpr char kProductDBFile[] = "Brenk_product_DB_Current.xml";
constexpr const char* kLinkedEntries[] = {"Brenk_2014.lib", "Icons",
                                          "Brenk_Dezovared_Vevirovoro.pdf"};

fs::path AddOnFolder() {
    return bpm::fuzz::ScratchFolder() / "addon";
}

fs::path SpecialFolder() {
    return bpm::fuzz::ScratchFolder() / "special";
}

fs::path Module() {
    return AddOnFolder() / fs::path(BPM_FUZZ_ADDON).filename();
}

// A screenshot line names a file to write: every such line, as the session reads it, writes the
// one file of the scratch folder instead, wherever the fuzzed line points.
void WriteScript(const fs::path& file, std::string_view text) {
    bpm::fuzz::WriteScratchFile(file, text);
    std::vector<std::string> lines = platform::sim::ReadScriptLines(file.string());
    std::string script;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        try {
            const auto action = platform::sim::ParseScriptLine(lines[i], static_cast<int>(i) + 1);
            if (action && action->kind == platform::sim::ActionKind::Screenshot) {
                lines[i] = "screenshot " + (bpm::fuzz::ScratchFolder() / "screenshot.png").string();
            }
        } catch (const platform::sim::ScriptError&) {
        }
        script += lines[i] + '\n';
    }
    bpm::fuzz::WriteScratchFile(file, script);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fs::create_directories(AddOnFolder());
    fs::create_directories(SpecialFolder());
    const fs::path ready = fs::path(BPM_FUZZ_ADDON).parent_path();
    fs::create_symlink(BPM_FUZZ_ADDON, Module());
    for (const char* entry : kLinkedEntries) {
        if (fs::exists(ready / entry)) {
            fs::create_symlink(ready / entry, AddOnFolder() / entry);
        }
    }
    // Held for the process: each session unloads the module, and the fuzzer's coverage
    // counters inside it must stay mapped.
    if (dlopen(Module().c_str(), RTLD_NOW | RTLD_LOCAL | RTLD_NODELETE) == nullptr) {
        std::fprintf(stderr, "cannot load %s: %s\n", Module().c_str(), dlerror());
        std::abort();
    }
    setenv(platform::SpecialFolderVariable, SpecialFolder().c_str(), 1);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::vector<std::string> files = bpm::fuzz::SplitFiles(data, size, 3);
    const fs::path script = bpm::fuzz::ScratchFolder() / "session.script";
    WriteScript(script, files[0]);
    bpm::fuzz::WriteScratchFile(AddOnFolder() / kAttributeFile, files[1]);
    bpm::fuzz::WriteScratchFile(AddOnFolder() / kProductDBFile, files[2]);
    // Each run starts without a remembered selection, as the first one did.
    std::error_code ignored;
    fs::remove_all(SpecialFolder() / "Graphisoft-Brenk", ignored);

    platform::sim::HeadlessRequest request;
    request.session.addOn = Module();
    request.session.simulation = platform::SimulationOptions::Seeded(1);
    request.script = script.string();
    std::ostringstream out;
    std::ostringstream err;
    int status = platform::sim::kSessionFailed;
    {
        // The add-on's console lines, which the run sends to standard error.
        const bpm::testing::CapturedStream console(std::cerr);
        status = platform::sim::RunHeadless(request, out, err);
    }
    // A run that fails says why; one that ends says what it did.
    if (status == platform::sim::kSessionDone ? out.str().empty() : err.str().empty()) {
        std::fprintf(stderr, "a session ended with status %d and nothing to tell\n", status);
        std::abort();
    }
    return 0;
}
