/*
 * Runs the two built programs with outputs that fail, collide or compete, and checks the exit
 * code, the message on standard error and what is left on disk. Cases are plain data: a
 * ProgramCase holds arguments with placeholders, which Run expands through Placed before it starts
 * the program. The places map must therefore be complete before Run; FullDiskTest fills it in
 * SetUp and OverlapTest in its constructor. The full-disk cases need a tmpfs mounted in a private
 * mount namespace and are skipped where that is not allowed. The overlap cases work on a copy of
 * the add-on folder and compare a snapshot taken before the run with one taken after it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "tests/common/ProgramRun.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {
namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

const std::string kBrenkPm = BRENK_PM_PROGRAM;
const std::string kSimulator = ARCHICAD_SIM_PROGRAM;
// A complete create command without any output option. Tests that need --save, --data or --project
// append them with Joined, so the list itself stays the same for all of them.
const std::vector<std::string> kCreate = {
    "create",      "--type",       "magasep", "--family", "MB-FB",    "--product", "MB-FB-30",
    "--variation", "MB-FB-30-001", "--usage", "wall",     "--symbol", "vector"};

// Takes the first list by value, so appending to it leaves the caller's list, often the shared
// kCreate, as it was.
std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
    first.insert(first.end(), then.begin(), then.end());
    return first;
}

// Counts the places where the part begins. The search goes on one character after each hit, so
// overlapping hits count separately: "aa" is found twice in "aaa".
std::size_t Count(const std::string& text, const std::string& part) {
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) {
        ++count;
    }
    return count;
}

// A run of either program with the names of the test's places put into its arguments: "@NAME"
// a file of the test's folder, and "{KEY}" what `places` says.
struct ProgramCase {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores and
    // must be unique within its list, together with what the name generator adds.
    std::string name;
    std::string program;
    std::vector<std::string> arguments;
};

// GoogleTest finds this by argument-dependent lookup and prints the short name for a parameter
// instead of its bytes. It has to stay in the namespace of the type.
void PrintTo(const ProgramCase& value, std::ostream* out) {
    *out << value.name;
}

// Expands the placeholders in one text: first the keys of the map, which carry their braces, then
// each "@". With the folder /tmp/x, "--out @same.json" becomes "--out /tmp/x/same.json". The same
// function serves arguments, scripts and expected messages, so all three name a file alike.
std::string Placed(std::string text, const TempFolder& folder,
                   const std::map<std::string, std::string>& places) {
    for (const auto& [key, value] : places) {
        // The search starts again from the beginning after each replacement, so a value must not
        // contain its own key, or the loop would not end.
        for (std::size_t at = text.find(key); at != std::string::npos; at = text.find(key)) {
            text.replace(at, key.size(), value);
        }
    }
    const std::string prefix = folder.Path().string() + "/";
    // Continues behind the inserted prefix, so an "@" in the folder's own path is not expanded a
    // second time.
    for (std::size_t at = text.find('@'); at != std::string::npos;
         at = text.find('@', at + prefix.size())) {
        text.replace(at, 1, prefix);
    }
    return text;
}

// Every run with a special folder of its own and Qt's offscreen platform.
class ProgramOutputTest : public ::testing::Test {
protected:
    // Expands each argument on its own, so a path with spaces in it stays one argument. Without a
    // given output the default target is used, and the tests then read the result's out and err.
    ProgramResult Run(const ProgramCase& run, const OutputTarget& output = {}) const {
        std::vector<std::string> arguments;
        for (const std::string& argument : run.arguments) {
            arguments.push_back(Placed(argument, folder, places));
        }
        return RunProgram(run.program, arguments, output);
    }

    TempFolder folder;
    // Has to be declared before specialVariable, whose initialiser reads its path; members are
    // initialised in the order of declaration.
    TempFolder special;
    // Empty in this class. Derived fixtures add their keys before they call Run or Placed.
    std::map<std::string, std::string> places;
    ScopedEnvironmentVariable specialVariable{"ARCHICAD_SIM_SPECIAL_FOLDER",
                                              special.Path().string()};
    ScopedEnvironmentVariable platform{"QT_QPA_PLATFORM", "offscreen"};
};

// Standard output that takes nothing: every command that prints must say so and exit 2.
enum class Sink { DevFull, ClosedPipe };

// Takes the command and the sink as a pair, so that Combine can cross the two lists.
class StandardOutputTest : public ProgramOutputTest,
                           public ::testing::WithParamInterface<std::tuple<ProgramCase, Sink>> {};

TEST_P(StandardOutputTest, ThatCannotBeWrittenIsAFailureNamingTheReason) {
    const auto& [run, sink] = GetParam();
    const ProgramResult result =
        Run(run, sink == Sink::DevFull ? OutputTarget{OutputTarget::Kind::File, "/dev/full"}
                                       : OutputTarget{OutputTarget::Kind::ClosedPipe, {}});
    EXPECT_EQ(result.exitCode, 2) << result.err;
    // The reason is built with strerror from the error number the sink causes, ENOSPC or EPIPE, so
    // a message with a generic or a wrong reason fails the test.
    const std::string line = "standard output could not be written (" +
                             std::string(std::strerror(sink == Sink::DevFull ? ENOSPC : EPIPE)) +
                             ")\n";
    // Exactly one such line is wanted: a program that reports the failure at a write and again
    // when it closes the stream would give two.
    EXPECT_EQ(Count(result.err, line), 1u) << result.err;
}

// Ten commands crossed with two sinks make twenty tests. Both programs are covered, and so are the
// short outputs of --version and --help, which may stay in a buffer until the program ends.
INSTANTIATE_TEST_SUITE_P(
    Commands, StandardOutputTest,
    ::testing::Combine(
        ::testing::Values(
            ProgramCase{"Check", kBrenkPm, {"check"}}, ProgramCase{"Dump", kBrenkPm, {"dump"}},
            ProgramCase{"Validate", kBrenkPm, {"validate"}},
            ProgramCase{"ValidateJson", kBrenkPm, {"validate", "--format", "json"}},
            ProgramCase{"Create", kBrenkPm, kCreate},
            ProgramCase{"Dialog", kBrenkPm, {"dialog", "--screenshot", "@dialog.png"}},
            ProgramCase{"Version", kBrenkPm, {"--version"}},
            ProgramCase{"Session", kSimulator, {"--headless"}},
            ProgramCase{
                "SessionSummary", kSimulator, {"--headless", "--out", "@out.json", "--summary"}},
            ProgramCase{"SimulatorHelp", kSimulator, {"--help"}}),
        ::testing::Values(Sink::DevFull, Sink::ClosedPipe)),
    [](const ::testing::TestParamInfo<std::tuple<ProgramCase, Sink>>& info) {
        // Joins the two halves into one name, such as CheckDevFull or CheckClosedPipe; the command
        // alone would appear twice.
        return std::get<0>(info.param).name +
               (std::get<1>(info.param) == Sink::DevFull ? "DevFull" : "ClosedPipe");
    });

// Several runs saving to one file at once (each project is its own: new attributes get new
// GUIDs): the file ends as the whole project that one of the runs that reported success printed,
// and nothing is left beside it.
TEST_F(ProgramOutputTest, ConcurrentSavesToOneFileEachReportWhatBecameOfTheirProject) {
    const fs::path saved = folder / "project.json";
    // Holds the finished path instead of a placeholder, because the threads call RunProgram
    // directly and not through Run.
    const std::vector<std::string> arguments = Joined(kCreate, {"--save", saved.string()});
    constexpr std::size_t kRuns = 4;
    // The first round creates the file; the later rounds replace the one the round before left.
    for (int round = 0; round < 3; ++round) {
        // Sized before the threads start: each thread writes its own element, so no lock is needed
        // and nothing may move the elements meanwhile.
        std::vector<ProgramResult> results(kRuns);
        std::vector<std::thread> runs;
        for (std::size_t i = 0; i < kRuns; ++i) {
            runs.emplace_back(
                [&results, &arguments, i] { results[i] = RunProgram(kBrenkPm, arguments); });
        }
        // All runs must have ended before the file and the results are read.
        for (std::thread& run : runs) {
            run.join();
        }
        // A file mixed from two runs or cut short would already fail here, as parse throws on text
        // that is not JSON.
        const nlohmann::json file = nlohmann::json::parse(ReadWholeFile(saved));
        std::size_t matching = 0;
        for (std::size_t i = 0; i < results.size(); ++i) {
            const ProgramResult& result = results[i];
            // Every run has to succeed, also those whose file was then replaced by another run's.
            ASSERT_EQ(result.exitCode, 0) << "run " << i << ": " << result.err;
            // A document without a "project" gives null here, which does not equal the saved
            // project.
            if (nlohmann::json::parse(result.out)["project"] == file) {
                ++matching;
            }
        }
        // None would mean that the file holds something no run printed; more than one, that the
        // runs did not make projects of their own and the comparison proves nothing.
        EXPECT_EQ(matching, 1u) << "the file is not the project of exactly one run";
        // The one entry allowed is project.json itself, so a temporary file of any run is noticed.
        EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), fs::directory_iterator()), 1)
            << "a new file was left behind";
    }
}

// Why a small file system cannot be had here, or nothing when it can: the test process gets a
// mount namespace of its own (once), so that its mounts stay its own and go with it.
std::optional<std::string> PrivateMountsUnavailable() {
    // A static local, so the namespace is made once and later tests get the stored answer, failure
    // included.
    static const std::optional<std::string> problem = []() -> std::optional<std::string> {
        if (::unshare(CLONE_NEWNS) != 0) {
            return std::string("no mount namespace of its own: ") + std::strerror(errno);
        }
        // A new namespace starts with the propagation of the old one. Where the root is mounted as
        // shared, a later mount would still reach the rest of the system, so everything below the
        // root is made private first.
        if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) {
            return std::string("mounts cannot be made private: ") + std::strerror(errno);
        }
        return std::nullopt;
    }();
    return problem;
}

// A file of the given size or, past what is free, as much of it as fits.
void Fill(const fs::path& file) {
    std::ofstream stream(file, std::ios::binary);
    const std::string block(64 * 1024, 'f');
    while (stream.write(block.data(), static_cast<std::streamsize>(block.size())) &&
           stream.flush()) {
    }
}

// A run that writes onto a small file system that is full: its file (`victim`, there before
// with "old" or not at all) or its standard output (`victim` "-").
struct FullDiskCase {
    ProgramCase run;
    // A name inside the small file system, which must agree with the {FULL} path in the arguments
    // or the script.
    std::string victim;
    // Decides which ending the message must have: the previous file is unchanged, or no file was
    // created.
    bool previous;
    std::string script;  // written to @session.script when not empty
};

void PrintTo(const FullDiskCase& value, std::ostream* out) {
    *out << value.run.name;
}

class FullDiskTest : public ProgramOutputTest, public ::testing::WithParamInterface<FullDiskCase> {
protected:
    void SetUp() override {
        // GTEST_SKIP in SetUp leaves out the test body, but TearDown still runs, which is why the
        // mount is recorded in a flag.
        if (const std::optional<std::string> problem = PrivateMountsUnavailable()) {
            GTEST_SKIP() << "a small file system cannot be mounted here: " << *problem;
        }
        full = folder / "full";
        fs::create_directory(full);
        // With size=1m the file system holds 1 MiB, so a few blocks from Fill use it up.
        if (::mount("tmpfs", full.c_str(), "tmpfs", 0, "size=1m") != 0) {
            GTEST_SKIP() << "a small file system cannot be mounted here: tmpfs: "
                         << std::strerror(errno);
        }
        mounted = true;
        places["{FULL}"] = full.string();
    }
    // Unmounts before the fixture's members are destroyed, as the folder that holds the mount
    // point could not be removed while it is in use. MNT_DETACH takes it out of the tree even if
    // something still has a file open there.
    void TearDown() override {
        if (mounted) {
            ::umount2(full.c_str(), MNT_DETACH);
        }
    }

    fs::path full;
    bool mounted = false;
};

TEST_P(FullDiskTest, LeavesThePreviousFileAsItWasAndNoPartOfTheNewOne) {
    const FullDiskCase& diskCase = GetParam();
    if (!diskCase.script.empty()) {
        // The script goes into the ordinary folder, outside the small file system, so that it can
        // be read whole. Its {FULL} is expanded here, because Run expands arguments only.
        folder.Write("session.script", Placed(diskCase.script, folder, places));
    }
    const bool onStandardOutput = diskCase.victim == "-";
    // For standard output the file is given the name "stdout" and is opened as the target of the
    // run.
    const fs::path victim = full / (onStandardOutput ? "stdout" : diskCase.victim);
    if (diskCase.previous) {
        // Must come before Fill: afterwards there would be no room left for even these three
        // bytes.
        WriteTextFile(victim, "old");
    }
    Fill(full / "filler");

    const ProgramResult result =
        Run(diskCase.run,
            onStandardOutput ? OutputTarget{OutputTarget::Kind::File, victim} : OutputTarget{});
    EXPECT_EQ(result.exitCode, 2) << result.err;
    const std::string reason = std::strerror(ENOSPC);
    if (onStandardOutput) {
        EXPECT_THAT(result.err, HasSubstr("standard output could not be written (" + reason + ")"));
    } else {
        EXPECT_THAT(result.err, HasSubstr(victim.string() + ": "));
        EXPECT_THAT(result.err, HasSubstr("(" + reason + ")"));
        EXPECT_THAT(result.err, HasSubstr(diskCase.previous ? "; the previous file is unchanged"
                                                            : "; no file was created"));
        // This is the text strerror gives for a number that is no known error, so it would show
        // that errno was lost or mixed with another kind of code.
        EXPECT_THAT(result.err, ::testing::Not(HasSubstr("Unknown error")));
    }
    if (diskCase.previous) {
        EXPECT_EQ(ReadWholeFile(victim), "old");
    }
    // Lists all that is left on the small file system, so a temporary file under any name is found
    // as well.
    std::vector<std::string> left;
    for (const fs::directory_entry& entry : fs::directory_iterator(full)) {
        left.push_back(entry.path().filename().string());
    }
    std::vector<std::string> expected = {"filler"};
    // The file behind standard output is expected to stay, since the redirection made it. A victim
    // that was not there before, as in SessionFirstLog, must not appear.
    if (diskCase.previous || onStandardOutput) {
        expected.push_back(victim.filename().string());
    }
    EXPECT_THAT(left, ::testing::UnorderedElementsAreArray(expected)) << "a partial file is left";
}

// Covers the file outputs of both programs and their standard output. SessionFirstLog repeats
// SessionLog without a previous file, which asks for the other ending of the message.
INSTANTIATE_TEST_SUITE_P(
    Outputs, FullDiskTest,
    ::testing::Values(
        FullDiskCase{{"SessionOut", kSimulator, {"--headless", "--out", "{FULL}/out.json"}},
                     "out.json",
                     true,
                     ""},
        FullDiskCase{{"SessionLog", kSimulator, {"--headless", "--log", "{FULL}/calls.log"}},
                     "calls.log",
                     true,
                     ""},
        FullDiskCase{{"SessionFirstLog", kSimulator, {"--headless", "--log", "{FULL}/calls.log"}},
                     "calls.log",
                     false,
                     ""},
        FullDiskCase{{"SessionSave", kSimulator, {"--headless", "--save", "{FULL}/project.json"}},
                     "project.json",
                     true,
                     ""},
        FullDiskCase{
            {"SessionScreenshot", kSimulator, {"--headless", "--script", "@session.script"}},
            "shot.png",
            true,
            "menu 31666\nscreenshot {FULL}/shot.png\n"},
        FullDiskCase{{"SessionDocument", kSimulator, {"--headless"}}, "-", false, ""},
        FullDiskCase{{"CreateSave", kBrenkPm, Joined(kCreate, {"--save", "{FULL}/project.json"})},
                     "project.json",
                     true,
                     ""},
        FullDiskCase{
            {"DialogScreenshot", kBrenkPm, {"dialog", "--screenshot", "{FULL}/dialog.png"}},
            "dialog.png",
            true,
            ""},
        FullDiskCase{{"Dump", kBrenkPm, {"dump"}}, "-", false, ""}),
    [](const ::testing::TestParamInfo<FullDiskCase>& info) { return info.param.run.name; });

// Every entry below the folders, with what a write to it or over it changes: its inode, size
// and time of change.
std::map<fs::path, std::tuple<ino_t, off_t, std::int64_t>> Snapshot(
    const std::vector<fs::path>& folders) {
    std::map<fs::path, std::tuple<ino_t, off_t, std::int64_t>> entries;
    for (const fs::path& folder : folders) {
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
            // lstat describes a link itself, not its target, so a link replaced by a regular file
            // shows as a change.
            struct stat status {};
            ::lstat(entry.path().c_str(), &status);
            // A file replaced by renaming gets another inode; one written in place gets another
            // size or modification time. Seconds and nanoseconds are joined into one number of
            // nanoseconds.
            entries[entry.path()] = {status.st_ino, status.st_size,
                                     status.st_mtim.tv_sec * 1000000000LL + status.st_mtim.tv_nsec};
        }
    }
    return entries;
}

// A copy of the ready add-on folder, so that a run that did write over it harms no other test,
// with links and files around it that name its files another way.
class OverlapTest : public ProgramOutputTest {
protected:
    // The base class is complete at this point, so folder and places can be used. The paths are
    // taken from the copy, not from BPM_ADDON_FOLDER.
    OverlapTest() {
        fs::copy(BPM_ADDON_FOLDER, addOn.Path(), fs::copy_options::recursive);
        const fs::path module = addOn / BPM_ADDON_FILE_NAME;
        places["{ADDON}"] = addOn.Path().string();
        places["{MODULE}"] = module.string();
        // Relative to the directory the test process works in, so it names the right file only for
        // a program started in that same directory.
        places["{RELATIVE_ATTRIBUTES}"] =
            fs::relative(addOn / "brenk_attributes.xml", fs::current_path()).string();
        fs::create_symlink(module, folder / "link.apx");
        folder.Write("project.json", "{}");
        folder.Write("session.script", "menu 31666\n");
        // A hard link has a path of its own but shares the inode, so comparing resolved paths
        // cannot show that both names are one file.
        fs::create_hard_link(folder / "session.script", folder / "hard.script");
    }

    TempFolder addOn;
};

struct Overlap {
    ProgramCase run;
    std::string script;              // written to @shot.script when not empty
    // Placeholders are allowed here too; the test expands them with Placed before it searches the
    // message.
    std::vector<std::string> named;  // what the message must hold, both files among it
};

void PrintTo(const Overlap& value, std::ostream* out) {
    *out << value.run.name;
}

class RefusedOverlapTest : public OverlapTest, public ::testing::WithParamInterface<Overlap> {};

TEST_P(RefusedOverlapTest, IsRefusedBeforeTheRunNamingBothAndChangesNothing) {
    const Overlap& overlap = GetParam();
    if (!overlap.script.empty()) {
        folder.Write("shot.script", Placed(overlap.script, folder, places));
    }
    // Taken after the script is written, so that the script itself does not count as a change.
    const auto before = Snapshot({folder.Path(), addOn.Path()});
    const ProgramResult result = Run(overlap.run);
    EXPECT_EQ(result.exitCode, 2) << result.err;
    EXPECT_EQ(result.out, "");
    for (const std::string& named : overlap.named) {
        EXPECT_THAT(result.err, HasSubstr(Placed(named, folder, places))) << named;
    }
    // Either of the two endings may appear, but just one in all: a run with one overlap is refused
    // once.
    EXPECT_EQ(Count(result.err, ": a run never writes over what it reads\n") +
                  Count(result.err, ": one output would replace the other\n"),
              1u)
        << result.err;
    EXPECT_TRUE(Snapshot({folder.Path(), addOn.Path()}) == before) << "a file was changed";
    EXPECT_TRUE(fs::is_symlink(folder / "link.apx"));
    // The special folder lies outside both snapshots, so it needs a check of its own.
    EXPECT_FALSE(fs::exists(special / "Graphisoft-Brenk")) << "the run started";
}

INSTANTIATE_TEST_SUITE_P(
    Runs, RefusedOverlapTest,
    ::testing::Values(
        Overlap{
            {"SaveIsOut",
             kSimulator,
             {"--headless", "--addon", "{MODULE}", "--save", "@same.json", "--out", "@same.json"}},
            "",
            {"--out @same.json", "--save @same.json"}},
        Overlap{{"LogIsOut",
                 kSimulator,
                 {"--headless", "--addon", "{MODULE}", "--out", "@same.txt", "--log", "@same.txt"}},
                "",
                {"--log @same.txt", "--out @same.txt"}},
        Overlap{{"OutThroughALinkOntoTheModule",
                 kSimulator,
                 {"--headless", "--addon", "{MODULE}", "--out", "@link.apx"}},
                "",
                {"--out @link.apx", "the loaded module {MODULE}"}},
        Overlap{{"LogOnADataFileByARelativeName",
                 kSimulator,
                 {"--headless", "--addon", "{MODULE}", "--log", "{RELATIVE_ATTRIBUTES}"}},
                "",
                {"--log {RELATIVE_ATTRIBUTES}", "{ADDON}/brenk_attributes.xml"}},
        Overlap{{"OutIsTheProject",
                 kSimulator,
                 {"--headless", "--addon", "{MODULE}", "--project", "@project.json", "--out",
                  "@project.json"}},
                "",
                {"--out @project.json", "--project @project.json"}},
        Overlap{{"OutIsAHardLinkToTheScript",
                 kSimulator,
                 {"--headless", "--addon", "{MODULE}", "--script", "@session.script", "--out",
                  "@hard.script"}},
                "",
                {"--out @hard.script", "--script @session.script"}},
        Overlap{{"ScreenshotThroughALinkOntoTheModule",
                 kSimulator,
                 {"--headless", "--addon", "{MODULE}", "--script", "@shot.script"}},
                "menu 31666\nscreenshot @link.apx\n",
                {"the screenshot of line 2 @link.apx", "the loaded module {MODULE}"}},
        Overlap{{"ScreenshotIsOut",
                 kSimulator,
                 {"--headless", "--addon", "{MODULE}", "--script", "@shot.script", "--out",
                  "@out.json"}},
                "menu 31666\nscreenshot @out.json\n",
                {"the screenshot of line 2 @out.json", "--out @out.json"}},
        Overlap{{"ScreenshotAmongTheIcons",
                 kSimulator,
                 {"--headless", "--addon", "{MODULE}", "--script", "@shot.script"}},
                "menu 31666\nscreenshot {ADDON}/Icons/shot.png\n",
                {"the screenshot of line 2 {ADDON}/Icons/shot.png", "{ADDON}/Icons"}},
        Overlap{{"SaveIsADataFile", kBrenkPm,
                 Joined(kCreate,
                        {"--data", "{ADDON}", "--save", "{ADDON}/Brenk_product_DB_Current.xml"})},
                "",
                {"--save {ADDON}/Brenk_product_DB_Current.xml",
                 "the data file {ADDON}/Brenk_product_DB_Current.xml"}},
        Overlap{{"ScreenshotIsTheSave",
                 kBrenkPm,
                 {"dialog", "--data", "{ADDON}", "--save", "@p.json", "--screenshot", "@p.json"}},
                "",
                {"--screenshot @p.json", "--save @p.json"}},
        Overlap{{"ScreenshotThroughALinkOntoTheModule",
                 kBrenkPm,
                 {"dialog", "--data", "{ADDON}", "--screenshot", "@link.apx"}},
                "",
                {"--screenshot @link.apx", "the data file {MODULE}"}},
        Overlap{{"ScreenshotIsTheProject",
                 kBrenkPm,
                 {"dialog", "--data", "{ADDON}", "--project", "@project.json", "--screenshot",
                  "@project.json"}},
                "",
                {"--screenshot @project.json", "--project @project.json"}}),
    [](const ::testing::TestParamInfo<Overlap>& info) {
        // The prefix keeps the names unique: ScreenshotThroughALinkOntoTheModule exists for both
        // programs.
        return std::string(info.param.run.program == kBrenkPm ? "BrenkPm" : "Session") +
               info.param.run.name;
    });

// The project a run starts from may be the one it saves, named alike or otherwise.
TEST_F(OverlapTest, AProjectSavedOverItselfIsNoOverlap) {
    const std::string project = (folder / "saved.json").string();
    // The link points to nothing until the first run below has saved the project.
    fs::create_symlink(project, folder / "saved-link.json");
    // An assertion that stops the test, because both later runs read the project saved here.
    ASSERT_EQ(
        RunProgram(kBrenkPm, Joined(kCreate, {"--data", addOn.Path().string(), "--save", project}))
            .exitCode,
        0);
    // Reads the project by its own name and saves it by the link's, the case of one file named in
    // two ways.
    const ProgramResult pm =
        RunProgram(kBrenkPm, Joined(kCreate, {"--data", addOn.Path().string(), "--project", project,
                                              "--save", (folder / "saved-link.json").string()}));
    EXPECT_EQ(pm.exitCode, 0) << pm.err;
    const ProgramResult session = RunProgram(
        kSimulator,
        {"--headless", "--addon", places["{MODULE}"], "--project", project, "--save", project});
    // Here both options hold the same path.
    EXPECT_EQ(session.exitCode, 0) << session.err;
}

}  // namespace
}  // namespace bpm::testing
