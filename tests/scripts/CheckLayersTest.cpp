// The layering check on a small repository of three libraries and a test: the build's layering
// file, the architecture map's table and the exceptions are written per case beside the script.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "tests/common/ProgramRun.hpp"
#include "tests/common/TempFolder.hpp"

namespace bpm::testing {
namespace {

namespace fs = std::filesystem;

// Four tab-separated lines a target: its name, kind and folder, its public links, its private
// links, and the folders it sees. What is seen includes what comes through a public link:
// top_tests links bpm_top alone, yet sees base/ because bpm_top links bpm_base publicly.
const char* const kLayering =
    "target\tbpm_base\tSTATIC_LIBRARY\tbase/\n"
    "public\tbpm_base\t\n"
    "private\tbpm_base\t\n"
    "sees\tbpm_base\tbase/\n"
    "target\tbpm_top\tSTATIC_LIBRARY\ttop/\n"
    "public\tbpm_top\tbpm_base\n"
    "private\tbpm_top\t\n"
    "sees\tbpm_top\tbase/\ttop/\n"
    "target\tbpm_side\tSHARED_LIBRARY\tside/\n"
    "public\tbpm_side\t\n"
    "private\tbpm_side\tbpm_base\n"
    "sees\tbpm_side\tbase/\tside/\n"
    "target\ttop_tests\tEXECUTABLE\ttests/top/\n"
    "public\ttop_tests\t\n"
    "private\ttop_tests\tbpm_top\n"
    "sees\ttop_tests\tbase/\ttop/\ttests/top/\n";

// Agrees with kLayering row by row, with the private link of bpm_side marked by the word
// "privately". Line positions matter: the row of top/ is the sixth line, which the expected
// messages cite as docs/architecture.md:6. The last two rows name no target in backquotes and must
// still pass.
const char* const kMap =
    "# Architecture\n"
    "\n"
    "| folder | what it holds | target | kind | may depend on |\n"
    "|---|---|---|---|---|\n"
    "| `base/` | the base | `bpm_base` | static | the standard library |\n"
    "| `top/` | the top | `bpm_top` | static | `bpm_base` |\n"
    "| `side/` | the side | `bpm_side` | **shared** | privately `bpm_base`, Qt |\n"
    "| `tests/` | the tests | test binaries | | what they test |\n"
    "| `docs/` | this | | | |\n";

// The clean tree, which must pass without output. The exceptions line lets tests/top/ include
// top/Top.hpp and no other header of top/, so top/Detail.hpp is there to be refused to the tests
// while top/Top.cpp may include it.
const std::map<std::string, std::string> kFiles = {
    {"base/Base.hpp", "#pragma once\n"},
    {"base/Base.cpp", "#include \"base/Base.hpp\"\n"},
    {"top/Top.hpp", "#pragma once\n#include \"base/Base.hpp\"\n"},
    {"top/Detail.hpp", "#pragma once\n"},
    {"top/Top.cpp", "#include \"top/Top.hpp\"\n#include \"top/Detail.hpp\"\n#include <vector>\n"},
    {"side/Side.hpp", "#pragma once\n"},
    {"side/Side.cpp", "#include \"side/Side.hpp\"\n#include \"base/Base.hpp\"\n"},
    {"tests/top/TopTest.cpp", "#include \"top/Top.hpp\"\n#include \"base/Base.hpp\"\n"},
    {"scripts/layering-exceptions", "# comment\ntests/top/ : top/Top.hpp\n"},
    {"build/bpm-layering.txt", kLayering},
    {"docs/architecture.md", kMap},
};

struct LayeringCase {
    // Shown through PrintTo as the parameter's value; the suite is instantiated without a name
    // generator, so the test names themselves carry numbers.
    const char* name;
    // Files written over the clean tree, or (without bytes) left out of it.
    std::map<std::string, std::optional<std::string>> changes;
    int exitCode;
    const char* message;  // a part of the output, or null for none at all
};

// GoogleTest finds this by its argument's type and prints the name; without it a failure would
// show the struct's raw bytes.
void PrintTo(const LayeringCase& c, std::ostream* out) {
    *out << c.name;
}

// Changes the first occurrence only. A text that is not found is reported and comes back
// unchanged, so a case cannot quietly run on the clean map after kMap is reworded.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Lays out the clean tree with the case's changes, puts the real script in it, makes it a git
// repository and runs the script with the tree's build folder as its argument.
ProgramResult RunCheckLayers(const TempFolder& tree,
                             const std::map<std::string, std::optional<std::string>>& changes) {
    std::map<std::string, std::optional<std::string>> files(kFiles.begin(), kFiles.end());
    for (const auto& [name, bytes] : changes) {
        // Replaces a file of the clean tree or adds a new one, such as loose/Loose.cpp. An entry
        // without bytes stays in the map, but no file is written for it.
        files[name] = bytes;
    }
    for (const auto& [name, bytes] : files) {
        // Made for a left-out file too, so build/ exists even when its layering file is missing.
        // The scripts/ folder that the copy below needs comes from the exceptions file's entry.
        fs::create_directories((tree / name).parent_path());
        if (bytes) {
            tree.Write(name, *bytes);
        }
    }
    // The copy stands beside the small tree's own exceptions file, not the repository's.
    const fs::path script = tree / "scripts/check-layers";
    fs::copy_file(fs::path(BPM_SOURCE_DIR) / "scripts/check-layers", script);
    // Run through env, which finds git on the PATH. A failed init is recorded and the script still
    // runs, so the report shows both.
    const ProgramResult init =
        RunProgram("/usr/bin/env", {"git", "-C", tree.Path().string(), "init", "-q"});
    EXPECT_EQ(init.exitCode, 0) << init.err;
    return RunProgram(script.string(), {(tree / "build").string()});
}

class CheckLayers : public ::testing::TestWithParam<LayeringCase> {};

TEST_P(CheckLayers, PassesOnlyWhatTheBuildLinks) {
    const LayeringCase& c = GetParam();
    TempFolder tree;
    const ProgramResult result = RunCheckLayers(tree, c.changes);
    EXPECT_EQ(result.exitCode, c.exitCode) << result.out << result.err;
    // A null message asks for silence on both streams, which is stricter than a zero exit code.
    if (c.message == nullptr) {
        EXPECT_EQ(result.out + result.err, "");
    } else {
        // The two streams are joined, so the message may come on either of them.
        EXPECT_NE((result.out + result.err).find(c.message), std::string::npos)
            << result.out << result.err;
    }
}

// The exit code is 0 for a pass, 1 for findings and 2 when the layering file is missing. A number
// after a file name is the line of the offence: base/Base.cpp:2 is the second include written
// there. TestsNotConfigured cuts kLayering just before the line of top_tests, which drops that
// target's four lines, and adds an empty tests/top/CMakeLists.txt; the folder is then named as not
// checked and the run passes, whereas loose/, also without a target, fails.
INSTANTIATE_TEST_SUITE_P(
    Cases, CheckLayers,
    ::testing::Values(
        LayeringCase{"Clean", {}, 0, nullptr},
        LayeringCase{"LowerLayerIncludesHigher",
                     {{"base/Base.cpp", "#include \"base/Base.hpp\"\n#include \"top/Top.hpp\"\n"}},
                     1,
                     "base/Base.cpp:2: #include \"top/Top.hpp\": base/ links no target of top/"},
        LayeringCase{"UnlinkedSibling",
                     {{"top/Top.cpp", "#include \"side/Side.hpp\"\n"}},
                     1,
                     "top/Top.cpp:1: #include \"side/Side.hpp\": top/ links no target of side/"},
        LayeringCase{
            "BareSiblingName",
            {{"top/Top.cpp", "#include \"Top.hpp\"\n"}},
            1,
            "top/Top.cpp:1: #include \"Top.hpp\" is not path-qualified: write \"top/Top.hpp\""},
        LayeringCase{
            "RelativePath",
            {{"tests/top/TopTest.cpp", "#include \"../../base/Base.hpp\"\n"}},
            1,
            "#include \"../../base/Base.hpp\" is not path-qualified: write \"base/Base.hpp\""},
        LayeringCase{
            "HeaderOutsideTheNamedOnes",
            {{"tests/top/TopTest.cpp", "#include \"top/Detail.hpp\"\n"}},
            1,
            "tests/top/TopTest.cpp:1: #include \"top/Detail.hpp\": of top/, tests/top/ may "
            "include only top/Top.hpp (scripts/layering-exceptions)"},
        LayeringCase{"FolderOfNoTarget",
                     {{"loose/Loose.cpp", "#include \"base/Base.hpp\"\n"}},
                     1,
                     "loose/Loose.cpp: no target of the build has this folder"},
        LayeringCase{
            "HeaderNoLongerThere",
            {{"scripts/layering-exceptions", "tests/top/ : top/Gone.hpp\n"}},
            1,
            "scripts/layering-exceptions: tests/top/ is to include top/Gone.hpp, which is no "
            "header of a folder it sees"},
        LayeringCase{"MapOmitsALink",
                     {{"docs/architecture.md",
                       Replaced(kMap, "| static | `bpm_base` |", "| static | nothing |")}},
                     1,
                     "docs/architecture.md:6: `bpm_top` links what the build does not say: write "
                     "`bpm_base`"},
        LayeringCase{
            "MapCallsAPrivateLinkPublic",
            {{"docs/architecture.md", Replaced(kMap, "privately `bpm_base`", "`bpm_base`")}},
            1,
            "`bpm_side` links what the build does not say: write privately `bpm_base`"},
        LayeringCase{"MapLacksATarget",
                     {{"docs/architecture.md", Replaced(kMap, "| `side/` | the side | `bpm_side` |",
                                                        "| `side/` | the side | |")}},
                     1,
                     "docs/architecture.md: `bpm_side` (side/) has no row in the table of targets"},
        LayeringCase{"MapGivesAnotherKind",
                     {{"docs/architecture.md", Replaced(kMap, "**shared**", "static")}},
                     1,
                     "`bpm_side` is a SHARED_LIBRARY, not \"static\""},
        LayeringCase{"MapNamesNoTarget",
                     {{"docs/architecture.md",
                       Replaced(kMap, "| static | `bpm_base` |", "| static | `bpm_bsae` |")}},
                     1,
                     "docs/architecture.md:6: no target of the build is named bpm_bsae"},
        LayeringCase{"MapPutsATargetInAnotherFolder",
                     {{"docs/architecture.md", Replaced(kMap, "| `top/` |", "| `side/` |")}},
                     1,
                     "`bpm_top` is built in top/, not in side/"},
        LayeringCase{
            "TestsNotConfigured",
            {{"build/bpm-layering.txt",
              std::string(kLayering).substr(0, std::string(kLayering).find("target\ttop_tests"))},
             {"tests/top/CMakeLists.txt", ""}},
            0,
            "check-layers: not configured in this build, so not checked: tests/top/"},
        LayeringCase{"BuildNotConfigured",
                     {{"build/bpm-layering.txt", std::nullopt}},
                     2,
                     "/build/bpm-layering.txt is missing: configure the build first"}));

}  // namespace
}  // namespace bpm::testing
