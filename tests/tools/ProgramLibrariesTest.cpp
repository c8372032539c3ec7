#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <string>
#include <system_error>
#include <vector>

#include "tests/common/ProgramRun.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;
using ::testing::StartsWith;

const std::string kSample = std::string(BPM_SOURCE_DIR) + "/data/sample";
// The SVG preview is drawn in brenk-pm itself; only this test writes the file.
const std::string kPreviewFile =
    (std::filesystem::temp_directory_path() / "bpm-program-libraries-preview.svg").string();

struct LoadedRun {
    ProgramResult result;
    std::set<std::string> libraries;  // the file name of each shared object the loader mapped
};

// Runs brenk-pm with the dynamic loader's own account of every shared object it maps, those the
// program needs (transitively) and those loaded while it runs alike, for whatever the build
// links or preloads (the sanitizers' runtimes too).
LoadedRun RunWithLoaderLog(const std::vector<std::string>& arguments) {
    const TempFolder logs;
    LoadedRun run;
    {
        const ScopedEnvironmentVariable debug{"LD_DEBUG", "files"};
        const ScopedEnvironmentVariable output{"LD_DEBUG_OUTPUT", (logs / "ld").string()};
        const ScopedEnvironmentVariable special{"ARCHICAD_SIM_SPECIAL_FOLDER",
                                                logs.Path().string()};
        run.result = RunProgram(BRENK_PM_PROGRAM, arguments);
    }
    const std::regex mapped(R"(file=(\S+) \[\d+\];\s+(needed by|dynamically loaded by) )");
    for (const auto& entry : std::filesystem::directory_iterator(logs.Path())) {
        std::ifstream log(entry.path());
        for (std::string line; std::getline(log, line);) {
            std::smatch match;
            if (std::regex_search(line, match, mapped)) {
                run.libraries.insert(std::filesystem::path(match[1].str()).filename().string());
            }
        }
    }
    return run;
}

class ProgramLibraries : public ::testing::TestWithParam<std::vector<std::string>> {};

// The catalogue commands start without Qt: of our shared libraries only the host's and the
// resource manager's, which need nothing of Qt either.
TEST_P(ProgramLibraries, TheCatalogueCommandsLoadNothingOfQt) {
    const LoadedRun run = RunWithLoaderLog(GetParam());
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    // The log was written: the C library is mapped by every program.
    ASSERT_THAT(run.libraries, Contains("libc.so.6"));
    for (const std::string& library : run.libraries) {
        EXPECT_THAT(library, ::testing::Not(StartsWith("libQt")));
        if (library.starts_with("libbpm_")) {
            EXPECT_THAT(library, ::testing::AnyOf("libbpm_host.so", "libbpm_resources_host.so"));
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Commands, ProgramLibraries,
    ::testing::Values(std::vector<std::string>{"check", "--data", kSample},
                      std::vector<std::string>{"dump", "--data", kSample},
                      std::vector<std::string>{"validate", "--data", kSample, "--jobs", "2"},
                      std::vector<std::string>{"create", "--data", kSample, "--type", "magasep",
                                               "--family", "MB-FB", "--product", "MB-FB-30",
                                               "--variation", "MB-FB-30-001", "--usage", "wall"},
                      std::vector<std::string>{"preview", "--data", kSample, "--attribute",
                                               "fill:Brenk metszet - tégla", "--out", kPreviewFile,
                                               "--size", "64x64"},
                      std::vector<std::string>{"check", "--help"}),
    [](const ::testing::TestParamInfo<std::vector<std::string>>& info) {
        return info.param.front() + (info.param.back() == "--help" ? "Help" : "");
    });

// The same log shows Qt where it is used: the dialog runs in the program brenk-pm starts for it.
TEST(ProgramLibrariesOfTheDialog, AreQtsAndTheDialogManagers) {
    const TempFolder folder;
    const ScopedEnvironmentVariable platform{"QT_QPA_PLATFORM", "offscreen"};
    const LoadedRun run = RunWithLoaderLog(
        {"dialog", "--data", kSample, "--screenshot", (folder / "dialog.png").string()});
    ASSERT_EQ(run.result.exitCode, 0) << run.result.err;
    EXPECT_THAT(run.libraries, Contains("libQt6Widgets.so.6"));
    EXPECT_THAT(run.libraries, Contains("libbpm_dg.so"));
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "dialog.png"));
}

// A brenk-pm without its companion program beside it: one line naming it, exit 2, no crash.
TEST(ProgramLibrariesOfTheDialog, AMissingProgramBesideBrenkPmIsOneLineAndExitTwo) {
    const TempFolder folder;
    const std::filesystem::path alone = folder / "brenk-pm";
    std::error_code linkError;
    std::filesystem::create_hard_link(BRENK_PM_PROGRAM, alone, linkError);
    if (linkError) {
        std::filesystem::copy_file(BRENK_PM_PROGRAM, alone);
    }
    const ProgramResult run = RunProgram(alone.string(), {"dialog", "--data", kSample});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr((folder / "brenk-pm-gui").string()));
    EXPECT_THAT(run.err, HasSubstr("No such file or directory"));
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    // The commands of its own still run there.
    EXPECT_EQ(RunProgram(alone.string(), {"check", "--data", kSample}).exitCode, 0);
}

}  // namespace
}  // namespace bpm::testing
