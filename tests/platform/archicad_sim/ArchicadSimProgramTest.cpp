/*
 * Runs the simulator program as a user would from a shell and judges it by its exit code, its two
 * output streams and the files it writes. The fixture gives each test its own special folder
 * through an environment variable and turns a script text into a headless run. A plain run prints
 * one JSON document, which the tests parse to see what the add-on did to the simulated host.
 * Table-driven tests cover faulty scripts (exit code 2, document still written) and refused
 * command lines (exit code 2, nothing on standard output). The rest covers saved projects, logs,
 * summaries, the demo, and displays and runtime folders that are absent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/simulator/SimulatedEnvironment.hpp"
#include "tests/common/ProgramRun.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;
using Json = nlohmann::ordered_json;

// Binary mode keeps the bytes as written, which the PNG signature checks rely on. A file that
// cannot be opened reads as an empty string, so a missing output shows up as a failed match or a
// JSON parse error in the caller.
std::string ReadText(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

// Runs of the program with a special folder of their own and the script written to a file.
class ArchicadSimProgramTest : public ::testing::Test {
protected:
    ProgramResult Run(std::vector<std::string> arguments) const {
        return RunProgram(ARCHICAD_SIM_PROGRAM, arguments);
    }

    // Each script goes to the same file name, session.script, because the expected fault messages
    // begin with that path. The extra arguments follow the fixed ones, so a test can add --log,
    // --out or --save.
    ProgramResult RunScript(const std::string& script, std::vector<std::string> more = {}) const {
        const std::filesystem::path file = folder.Write("session.script", script);
        std::vector<std::string> arguments{"--headless", "--script", file.string()};
        arguments.insert(arguments.end(), more.begin(), more.end());
        return Run(arguments);
    }

    TempFolder folder;
    TempFolder special;
    // Declared after the special folder because members are built in order and this one reads that
    // folder's path. At the end they go in reverse, the variable before the folder it names.
    ScopedEnvironmentVariable specialVariable{platform::SpecialFolderVariable,
                                              special.Path().string()};
};

TEST_F(ArchicadSimProgramTest, StandardOutputCarriesTheDocumentAloneAndTheConsoleGoesToErrors) {
    // Saved with a byte-order mark, as some editors do.
    const ProgramResult result = RunScript("\xEF\xBB\xBFmenu 31666\n# closed at once\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Json document = Json::parse(result.out);
    std::vector<std::string> keys;
    for (const auto& [key, value] : document.items()) {
        keys.push_back(key);
    }
    // The JSON type is the ordered one, which keeps the keys as the program wrote them, so this
    // checks their order as well as their names.
    EXPECT_THAT(keys, ::testing::ElementsAre("menus", "report", "shell", "project", "dialogs"));
    EXPECT_EQ(document["report"].size(), 7u);
    // Index 6 is the seventh report: six come from the add-on's entry points, and the last from
    // the menu command, whose dialog the script leaves open at its end.
    EXPECT_EQ(document["report"][6], Json({{"text", "\n\n\n\n\n"}, {"alert", false}}));
    EXPECT_THAT(result.err, HasSubstr("**************** Szevasztoooook!!! ********************\n"));
}

// One script with a single fault, and what the run must still show for it. A script that faults
// before it opens the dialog keeps the default of 6 reports; one that faults with the dialog open
// expects 7, since closing the dialog lets the command finish and report.
struct ScriptFault {
    std::string name;
    std::string script;
    std::string message;      // after "<script>: "
    std::size_t reports = 6;  // the entry points', and a run's the error closed
    std::size_t dialogs = 0;  // recorded before the fault
};

// GoogleTest finds this by the argument's type and prints the case's name in a failure rather than
// the raw bytes of the struct.
void PrintTo(const ScriptFault& value, std::ostream* out) {
    *out << value.name;
}

class ScriptFaultTest : public ArchicadSimProgramTest,
                        public ::testing::WithParamInterface<ScriptFault> {};

// The script stops at the line; a dialog it left open is closed as the window's close button
// would, so that the run reports; the document is still written.
TEST_P(ScriptFaultTest, NamesTheLineExitsTwoAndStillWritesTheDocument) {
    const ProgramResult result = RunScript(GetParam().script);
    EXPECT_EQ(result.exitCode, 2);
    // The expected text runs from the script's path to the line break, so words added after the
    // message would fail the match too.
    EXPECT_THAT(result.err,
                HasSubstr((folder / "session.script").string() + ": " + GetParam().message + "\n"));
    const Json document = Json::parse(result.out);
    EXPECT_EQ(document["report"].size(), GetParam().reports);
    EXPECT_EQ(document["dialogs"].size(), GetParam().dialogs);
}

// The dialog as the messages name it, by number and title. It is a character array, so the cases
// wrap a neighbour in std::string to make + join them.
constexpr char kDialog[] = "dialog 31000 \"Brenk Termékkezelő\"";

INSTANTIATE_TEST_SUITE_P(
    Faults, ScriptFaultTest,
    ::testing::Values(
        ScriptFault{"UnknownAction", "menu 31668\n\nscreen shot.png\n",
                    "line 3: unknown action \"screen\" (menu, click, pick, dialog or screenshot)"},
        ScriptFault{"NoDialogOpen", "click 1\n", "line 1: click: no dialog is open"},
        ScriptFault{"NoSuchCommand", "menu 31667\n",
                    "line 1: menu 31667: the add-on registered no such command (registered: "
                    "31666, 31668)"},
        ScriptFault{"NoSuchItem", "menu 31666\nclick 25\n",
                    std::string("line 2: ") + kDialog + ": no item 25 (it has 24)", 7},
        ScriptFault{"ItemOfAnotherKind", "menu 31666\npick 21 1\n",
                    std::string("line 2: ") + kDialog +
                        ": item 21 (radioButton) has no entries to pick (only pop-ups and list "
                        "views do)",
                    7},
        ScriptFault{
            "EntryOutOfRange", "menu 31666\npick 13 5\n",
            std::string("line 2: ") + kDialog + ": item 13 (listView) has no entry 5 (it has 4)",
            7},
        ScriptFault{"MenuWhileTheDialogIsOpen", "menu 31666\nmenu 31668\n",
                    "line 2: menu 31668: the dialog \"Brenk Termékkezelő\" is open; close it first",
                    7},
        ScriptFault{"BadLineInsideTheDialog", "menu 31666\ndialog\npick 13\n",
                    "line 3: pick takes an item number and an entry number, not 1 argument(s)", 7,
                    1},
        // Clear the screen and move the cursor home: the terminal sees neither.
        ScriptFault{"TerminalControlsInTheLine", "\x1b[2J\x1b[Hmenu 31666\n",
                    "line 1: unknown action \"\\x1B[2J\\x1B[Hmenu\" (menu, click, pick, dialog "
                    "or screenshot)"},
        ScriptFault{"AVeryLongWord", "click " + std::string(500, '7') + "\n",
                    "line 1: not an item number: \"" + std::string(120, '7') +
                        "… (380 more characters)\""}),
    [](const ::testing::TestParamInfo<ScriptFault>& info) { return info.param.name; });

// Plays one script twice, first on a fresh project that is saved, then on that saved project. The
// second run must find the library and the attributes already there, and so overwrite where the
// first run created.
TEST_F(ArchicadSimProgramTest, SavesTheProjectStartsFromItAndWritesTheLogAndTheSummary) {
    const std::string project = (folder / "project.json").string();
    const std::string create =
        "menu 31666\npick 13 2\npick 18 1\npick 20 1\nclick 21\nscreenshot " +
        (folder / "dialog.png").string() + "\nclick 1\n";
    const ProgramResult first = RunScript(create, {"--save", project});
    ASSERT_EQ(first.exitCode, 0) << first.err;
    // Both sides are parsed before they are compared, so the saved file may differ from standard
    // output in its spacing but not in its content.
    EXPECT_EQ(Json::parse(ReadText(project)), Json::parse(first.out)["project"]);
    EXPECT_THAT(ReadText(folder / "dialog.png"), StartsWith("\x89PNG"));

    const std::string out = (folder / "session.json").string();
    const std::string log = (folder / "calls.log").string();
    // With --out the document goes to a file, which leaves standard output to the summary; the
    // checks on second.out below depend on that.
    const ProgramResult second =
        RunScript(create, {"--project", project, "--out", out, "--log", log, "--summary"});
    ASSERT_EQ(second.exitCode, 0) << second.err;
    const Json document = Json::parse(ReadText(out));
    EXPECT_EQ(document["project"]["libraries"], Json::parse(ReadText(project))["libraries"]);
    const std::string calls = ReadText(log);
    // The log must open with this call, so nothing may reach the host before the add-on has asked
    // for its own module.
    EXPECT_THAT(calls, StartsWith("OwnResourceModule() -> NoError\n"));
    // The line break in front anchors the match to the start of a log line, so the name cannot
    // match inside another call's text. The other patterns that begin with a break do the same.
    EXPECT_THAT(calls, HasSubstr("\nGLIB() -> NoError\n"));
    EXPECT_THAT(calls, ::testing::Not(HasSubstr("\nALIB("))) << "the library is in use already";
    EXPECT_THAT(calls, HasSubstr("\nOverwriteAttribute(type=buildingMaterial name="));
    // The summary tells what changed since the saved project: attributes overwritten, not new.
    EXPECT_THAT(second.out, StartsWith("Report window:\n  CheckEnvironment()\n"));
    EXPECT_THAT(second.out, HasSubstr("\nOverwritten attributes:\n"));
    EXPECT_THAT(second.out, ::testing::Not(HasSubstr("\nNew attributes:\n")));
    EXPECT_THAT(second.out, HasSubstr("\nToolbox: wall\nRequest: SETD wall\n"));
}

// The counterpart of the run on a saved project: without --project the same choices must give
// attributes listed as new, and the wall's material index 1 must be shown together with the name
// of the attribute it refers to.
TEST_F(ArchicadSimProgramTest, ASummaryShowsNewAttributesAndChangedDefaultsByName) {
    const std::string out = (folder / "session.json").string();
    const ProgramResult result = RunScript("menu 31666\npick 13 2\npick 18 1\npick 20 1\nclick 1\n",
                                           {"--out", out, "--summary"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.out, HasSubstr("\nNew attributes:\n  fill 1 \""));
    EXPECT_THAT(result.out, HasSubstr("\n  building material 1 \"Brenk Falazóblokk 38 N+F\" "));
    EXPECT_THAT(result.out,
                HasSubstr("\nChanged tool defaults:\n  wall: buildingMaterialIndex 1 (Brenk "
                          "Falazóblokk 38 N+F), thickness 0.38\n"));
}

// The bundled demo as scripts/run plays it: from a working folder of its own, which takes its
// screenshot, whatever the selection a session before left in the special folder.
TEST_F(ArchicadSimProgramTest, TheDemoMakesItsWallFromAnyRememberedSelectionAndShootsWhereItRuns) {
    const std::string demo = std::string(BPM_SOURCE_DIR) + "/scripts/demo.script";
    // The argument after the shell's command text becomes $0, here the working folder, and the
    // rest become "$@", the program and its arguments. Quoting both keeps paths with spaces whole,
    // and exec puts the program in the shell's place, so the exit code is the program's own. This
    // bypasses RunScript because the demo is a file already and needs a chosen current folder.
    const auto playIn = [&demo](const std::filesystem::path& workingFolder) {
        return RunProgram("/bin/sh", {"-c", "cd \"$0\" && exec \"$@\"", workingFolder.string(),
                                      ARCHICAD_SIM_PROGRAM, "--headless", "--script", demo});
    };
    const TempFolder first;
    const ProgramResult fresh = playIn(first.Path());
    ASSERT_EQ(fresh.exitCode, 0) << fresh.err;

    // A later session chose a paving product, whose first usage is a slab.
    folder.Write(
        "stale.xml",
        "<?xml version=\"1.0\"?>\n<BrenkProductManagerData>\n"
        "\t<SelectedType>terburk</SelectedType>\n\t<SelectedFamily>TB-TK</SelectedFamily>\n"
        "\t<SelectedProduct>TB-TK-8</SelectedProduct>\n</BrenkProductManagerData>\n");
    // The copy creates no folders, so it needs the first play to have made Graphisoft-Brenk in the
    // special folder. Overwriting is allowed because that session may have left its own selection
    // there.
    std::filesystem::copy_file(folder / "stale.xml",
                               special / "Graphisoft-Brenk" / "BrenkProductManagerData.xml",
                               std::filesystem::copy_options::overwrite_existing);
    const TempFolder second;
    const ProgramResult stale = playIn(second.Path());
    ASSERT_EQ(stale.exitCode, 0) << stale.err;

    // Both plays must end with the wall tool and with equal tool defaults, although the second one
    // began from the paving product.
    const Json before = Json::parse(fresh.out)["project"];
    const Json after = Json::parse(stale.out)["project"];
    EXPECT_EQ(before["toolbox"], "wall");
    EXPECT_EQ(after["toolbox"], "wall");
    EXPECT_EQ(after["defaults"], before["defaults"]);
    // The screenshot is looked for in each play's own working folder, which shows that the
    // script's relative path is resolved where the program runs.
    for (const TempFolder* workingFolder : {&first, &second}) {
        EXPECT_THAT(ReadText(workingFolder->Path() / "product-manager.png"), StartsWith("\x89PNG"));
    }
}

// A command line the program must turn down before it does any work. An argument that begins with
// "@" stands for a path in the test's folder, which is not known yet when the table is built.
struct RefusedRun {
    std::string name;
    std::vector<std::string> arguments;
    std::string message;
};

void PrintTo(const RefusedRun& value, std::ostream* out) {
    *out << value.name;
}

class RefusedRunTest : public ArchicadSimProgramTest,
                       public ::testing::WithParamInterface<RefusedRun> {};

TEST_P(RefusedRunTest, ExitsTwoWithTheReasonAndNoDocument) {
    // Without a display the window is refused too.
    const ScopedEnvironmentVariable display("DISPLAY", std::nullopt);
    const ScopedEnvironmentVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    const ScopedEnvironmentVariable platform("QT_QPA_PLATFORM", std::nullopt);
    std::vector<std::string> arguments = GetParam().arguments;
    // "@missing.apx" becomes missing.apx inside the folder, and a lone "@" becomes the folder
    // itself. "=@" begins with another character and passes unchanged, as its case needs.
    for (std::string& argument : arguments) {
        if (argument.starts_with("@")) {
            argument = (folder / argument.substr(1)).string();
        }
    }
    const ProgramResult result = Run(arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_THAT(result.err, HasSubstr(GetParam().message));
    // Standard output must stay empty here, unlike after a script fault, where the document is
    // still written.
    EXPECT_EQ(result.out, "");
}

// NotAModule passes the program itself: a file that exists but does not load as an add-on, as
// opposed to the missing one. The empty-path cases end their message with the line break, so the
// option's name must be the last thing on the line. Cases whose message names a path or lists
// operations give only a stable part of it.
INSTANTIATE_TEST_SUITE_P(
    Runs, RefusedRunTest,
    ::testing::Values(
        RefusedRun{"UnknownOperation",
                   {"--headless", "--fail", "Nope"},
                   "--fail: not a host operation: \"Nope\" (one of Report, "},
        RefusedRun{"MissingModule",
                   {"--headless", "--addon", "@missing.apx"},
                   "missing.apx does not load: "},
        RefusedRun{
            "NotAModule", {"--headless", "--addon", ARCHICAD_SIM_PROGRAM}, " does not load: "},
        RefusedRun{
            "MissingScript", {"--headless", "--script", "@missing.script"}, "Script not found: "},
        RefusedRun{
            "MissingProject", {"--headless", "--project", "@missing.json"}, "File not found: "},
        RefusedRun{"SummaryWithoutOut", {"--headless", "--summary"}, "--summary needs --out FILE"},
        RefusedRun{"ScriptWithoutHeadless", {"--script", "@missing.script"}, "--headless"},
        RefusedRun{"WindowWithoutDisplay", {}, "There is no display to show the window on"},
        RefusedRun{"NoFailureCode",
                   {"--headless", "--fail", "GLIB=0"},
                   "--fail: \"0\" is no error in \"GLIB=0\""},
        RefusedRun{"FailureOfNothing",
                   {"--headless", "--fail", "=@"},
                   "--fail: not a host operation: \"\" in \"=@\""},
        RefusedRun{"EmptyAddOn", {"--headless", "--addon", ""}, "empty path for --addon\n"},
        RefusedRun{"EmptyScript", {"--headless", "--script", ""}, "empty path for --script\n"},
        RefusedRun{"EmptyOut", {"--headless", "--out", ""}, "empty path for --out\n"},
        RefusedRun{"EmptyLog", {"--headless", "--log", ""}, "empty path for --log\n"},
        RefusedRun{"EmptyProject", {"--headless", "--project", ""}, "empty path for --project\n"},
        RefusedRun{"EmptySave", {"--headless", "--save", ""}, "empty path for --save\n"},
        RefusedRun{"ProjectIsAFolder", {"--headless", "--project", "@"}, "not a regular file: "}),
    [](const ::testing::TestParamInfo<RefusedRun>& info) { return info.param.name; });

// A script that fails and a script of what came before its fault: the lines after the fault
// must leave the host as the shorter script does.
struct StoppedScript {
    std::string name;
    std::string script;
    std::string before;   // the lines that run before the fault
    std::string message;  // after "<script>: "
};

// Names the case in a failure, as for the other two tables.
void PrintTo(const StoppedScript& value, std::ostream* out) {
    *out << value.name;
}

class StoppedScriptTest : public ArchicadSimProgramTest,
                          public ::testing::WithParamInterface<StoppedScript> {
protected:
    // What one play leaves to compare: the program's streams and exit code, and the log of its
    // host calls.
    struct Outcome {
        ProgramResult result;
        std::string calls;
    };

    // The name picks the log file, so the two plays of a test keep separate logs even though they
    // share session.script. The log can be read only after RunScript returns, which is why the
    // calls start empty and are filled in afterwards.
    Outcome Played(const std::string& script, const std::string& name) const {
        const std::string log = (folder / (name + ".log")).string();
        Outcome outcome{RunScript(script, {"--log", log}), ""};
        outcome.calls = ReadText(log);
        return outcome;
    }
};

// A complete create of a wall. Placed after a fault, it would change the project, the report and
// the call log if it ran, so the comparison would notice it.
constexpr char kCreateWall[] = "menu 31666\npick 13 2\npick 18 1\npick 20 1\nclick 1\n";

TEST_P(StoppedScriptTest, TheLinesAfterTheFaultDoNothingAndTheFirstFaultIsReported) {
    const Outcome stopped = Played(GetParam().script, "stopped");
    const Outcome before = Played(GetParam().before, "before");
    // The shorter script must succeed, or it would be no measure for the stopped one.
    ASSERT_EQ(before.result.exitCode, 0) << before.result.err;
    EXPECT_EQ(stopped.result.exitCode, 2);
    const std::string prefix = (folder / "session.script").string() + ": ";
    EXPECT_THAT(stopped.result.err, HasSubstr(prefix + GetParam().message + "\n"));
    // The first and the last place of the prefix are the same only when it occurs once, so a
    // second fault message would fail here.
    EXPECT_EQ(stopped.result.err.find(prefix), stopped.result.err.rfind(prefix))
        << "one fault is reported: " << stopped.result.err;

    // The logs are compared whole, which also catches a host call that leaves no trace in the
    // document.
    EXPECT_EQ(stopped.calls, before.calls);
    const Json document = Json::parse(stopped.result.out);
    const Json expected = Json::parse(before.result.out);
    EXPECT_EQ(document["project"], expected["project"]);
    EXPECT_EQ(document["report"], expected["report"]);
    EXPECT_EQ(document["shell"], expected["shell"]);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, StoppedScriptTest,
    ::testing::Values(
        StoppedScript{"ClickBeforeAnyMenu", std::string("click 1\n") + kCreateWall + "menu 31668\n",
                      "", "line 1: click: no dialog is open"},
        StoppedScript{"UnknownCommand", std::string("menu 31667\n") + kCreateWall, "",
                      "line 1: menu 31667: the add-on registered no such command (registered: "
                      "31666, 31668)"},
        StoppedScript{"UnreadableLine", std::string("menu 31668\nklick 1\n") + kCreateWall,
                      "menu 31668\n",
                      "line 2: unknown action \"klick\" (menu, click, pick, dialog or "
                      "screenshot)"},
        // The dialog is closed as its window would be; the create and the manual never come.
        StoppedScript{
            "RefusedActInTheDialog",
            "menu 31666\npick 13 2\nclick 25\npick 18 1\npick 20 1\nclick 1\nmenu 31668\n",
            "menu 31666\npick 13 2\n",
            std::string("line 3: ") + kDialog + ": no item 25 (it has 24)"},
        // A second fault after the first is not reached.
        StoppedScript{"TwoFaults", "menu 31666\nclick 26\nklick 1\nmenu 31667\n", "menu 31666\n",
                      std::string("line 2: ") + kDialog + ": no item 26 (it has 24)"}),
    [](const ::testing::TestParamInfo<StoppedScript>& info) { return info.param.name; });

// Qt would abort the process on a display it cannot reach; the program says so instead, as it
// does when there is none, and the check alone answers the same.
TEST_F(ArchicadSimProgramTest, AnUnreachableDisplayIsRefusedLikeNone) {
    const ScopedEnvironmentVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    const ScopedEnvironmentVariable platform("QT_QPA_PLATFORM", std::nullopt);
    // The display to set, or none, and the reason the program must give. The reason comes without
    // its ending, since the window run and the check finish it differently.
    const struct {
        std::optional<std::string> display;
        std::string reason;
    } cases[] = {
        {std::nullopt, "There is no display to show the window on"},
        // No X server listens on this number's socket here.
        {":97", "The display :97 cannot be reached to show the window on"},
        {"unix:97.0", "The display unix:97.0 cannot be reached to show the window on"},
    };
    for (const auto& [display, reason] : cases) {
        // Lives for one round of the loop, so each case sets DISPLAY anew for its three runs.
        const ScopedEnvironmentVariable x("DISPLAY", display);
        const ProgramResult window = Run({});
        EXPECT_EQ(window.exitCode, 2) << reason;
        // Compared whole rather than searched, so a message from Qt itself before or after the
        // program's own would fail the test.
        EXPECT_EQ(window.err, reason + "; run with --headless --script FILE\n");
        const ProgramResult check = Run({"--check-display"});
        EXPECT_EQ(check.exitCode, 2) << reason;
        // The check gives the same reason without the advice on how to run headless.
        EXPECT_EQ(check.err, reason + "\n");
        // The headless run needs no display at all.
        const ProgramResult headless = RunScript("menu 31668\n");
        EXPECT_EQ(headless.exitCode, 0) << headless.err;
    }
}

// Qt asks for a runtime folder of the user's own; without a desktop session it said so at every
// start. The run gets a private one, which is gone when it ends.
TEST_F(ArchicadSimProgramTest, AHeadlessRunWithoutARuntimeFolderPrintsNothingOfQtsOwn) {
    const ScopedEnvironmentVariable runtime("XDG_RUNTIME_DIR", std::nullopt);
    // Temporary files are sent to the test's folder, so that a runtime folder left behind would
    // turn up in the loop below and not among those of other programs.
    const ScopedEnvironmentVariable temporary("TMPDIR", folder.Path().string());
    const ProgramResult result = RunScript("menu 31666\nclick 2\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_THAT(result.err, Not(HasSubstr("XDG_RUNTIME_DIR")));
    EXPECT_THAT(result.err, Not(HasSubstr("QStandardPaths")));
    // The folder also holds session.script, so the loop looks for the prefix and does not expect
    // an empty folder.
    for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
        EXPECT_FALSE(entry.path().filename().string().starts_with("bpm-runtime-"))
            << entry.path() << " was left behind";
    }
}

// One host call a line: the report's text is line breaks only, which the log writes out.
TEST_F(ArchicadSimProgramTest, TheLogHoldsOneCallALine) {
    const std::string log = (folder / "calls.log").string();
    const ProgramResult result = RunScript("menu 31666\nclick 2\n", {"--log", log});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Json document = Json::parse(result.out);
    const std::string text = ReadText(log);
    std::vector<std::string> lines;
    std::istringstream stream(text);
    // getline drops the line break and yields no extra line after the last one, so an empty line
    // can come only from a break inside a call's text. Written raw, the report's five breaks would
    // give such lines.
    for (std::string line; std::getline(stream, line);) {
        lines.push_back(line);
    }
    std::size_t reports = 0;
    for (const std::string& line : lines) {
        EXPECT_FALSE(line.empty()) << text;
        reports += line.starts_with("Report(") ? 1 : 0;
    }
    // One log line for each report in the document: a report split over several lines or missing
    // from the log would upset the count or the check above.
    EXPECT_EQ(reports, document["report"].size()) << text;
    // The doubled backslashes stand for a backslash and an n in the log, two visible characters
    // for each break.
    EXPECT_THAT(text, HasSubstr("Report(alert=0 text=\\n\\n\\n\\n\\n) -> NoError\n"));
}

}  // namespace
}  // namespace bpm::testing
