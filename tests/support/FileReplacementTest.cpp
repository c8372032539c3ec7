/*
 * Tests ReplaceFile, which puts the new contents into a ".new" file beside the target and then
 * renames it over the target, so that the target holds either the old or the new contents whole.
 * Failures are brought about by a file size limit, a missing folder or a folder standing in the
 * way. Crashes are brought about at a chosen step through the replacement's step hook. Each test
 * works in its own temporary folder and afterwards looks at both the target and what is left
 * beside it.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>

#include "support/FileReplacement.hpp"
#include "tests/common/ChildProcess.hpp"
#include "tests/common/TempFolder.hpp"

namespace bpm::testing {
namespace {

namespace fs = std::filesystem;
using valkor::FileReplacementError;
using valkor::ReplaceFile;
using valkor::ReplacementStep;

// Also gives an empty string when the file cannot be opened, so a test that expects an empty file
// has to check separately that it exists.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Limits the size of any file the process writes, as a disk that fills up would; writes past
// the limit fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Ignored before the limit is set, because the signal's default action would end the
        // process at the first write past it. The destructor goes the other way round: it lifts
        // the limit first, then brings the handler back.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        // Lowers the soft limit only. The hard limit stays, so the destructor may raise the soft
        // one again without special rights.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would restore the limit and the handler a second time.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int);
};

TEST(FileReplacementTest, ReplacesTheFileKeepsItsPermissionsAndLeavesNothingBeside) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Write("project.json", "old");
    // Owner-only permissions differ from what a newly made file commonly gets, so finding them
    // afterwards shows that they were carried over.
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ReplaceFile(file, "new contents");
    EXPECT_EQ(ReadAll(file), "new contents");
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // With no earlier file and nothing to write, an empty file must still appear.
    ReplaceFile(folder / "fresh.json", "");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "fresh.json"));
    // Two entries, project.json and fresh.json; a ".new" left behind would make three.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST(FileReplacementTest, ADiskThatFillsPartwayLeavesTheOldFileAndRemovesTheNewOne) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Write("project.json", "{\"the\": \"old project\"}");
    const std::string large(64 * 1024, 'x');
    try {
        // 65536 bytes against a limit of 4096 makes the write fail partway. The limit ends with
        // the try block, before the handler runs, so the checks below are not bound by it.
        const FileSizeLimit limit(4096);
        ReplaceFile(file, large);
        ADD_FAILURE() << "the replacement did not fail";
    } catch (const FileReplacementError& error) {
        const std::string text = error.what();
        // Searching backwards from position 0 can match only at the start, so the message has to
        // begin with the file's path.
        EXPECT_EQ(text.rfind(file.string() + ": the new file could not be written", 0), 0) << text;
        EXPECT_NE(text.find("the previous file is unchanged"), std::string::npos) << text;
    }
    EXPECT_EQ(ReadAll(file), "{\"the\": \"old project\"}");
    EXPECT_FALSE(std::filesystem::exists(folder / "project.json.new"));
}

TEST(FileReplacementTest, FailuresToCreateOrToRenameNameTheFileAndChangeNothing) {
    const TempFolder folder;
    // The missing parent folder must not be created along the way.
    EXPECT_THROW(ReplaceFile(folder / "missing" / "project.json", "x"), FileReplacementError);
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));

    // A folder in the file's place cannot be renamed over; it stays as it was.
    std::filesystem::create_directory(folder / "project.json");
    // The entry inside lets the test see that the folder's contents were left alone.
    folder.Write("project.json/inside", "kept");
    try {
        ReplaceFile(folder / "project.json", "x");
        ADD_FAILURE() << "the replacement did not fail";
    } catch (const FileReplacementError& error) {
        EXPECT_NE(std::string(error.what()).find((folder / "project.json").string()),
                  std::string::npos);
    }
    EXPECT_EQ(ReadAll(folder / "project.json" / "inside"), "kept");
    // Here the new file could be written and only the rename failed, so it has to be removed
    // again.
    EXPECT_FALSE(std::filesystem::exists(folder / "project.json.new"));
}

std::size_t EntriesOf(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// A replacement cut short by a crash between two of its steps, with or without a file to
// replace: what the crash leaves, and the next replacement.
struct CrashCase {
    const char* name;
    ReplacementStep step;
    const char* previous;  // the file's contents before, or null: no file
    const char* after;     // the file's contents after the crash, or null: no file
    const char* newFile;   // the ".new" left beside it: null none, "" there, else its contents
};

// GoogleTest finds this by the argument's namespace and prints the case's name with it instead of
// the raw bytes of the struct.
void PrintTo(const CrashCase& value, std::ostream* out) {
    *out << value.name;
}

class ReplacementCrashTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(ReplacementCrashTest, LeavesTheOldFileOrTheNewOneWholeAndTheNextReplacementCleansUp) {
    const CrashCase& crash = GetParam();
    const TempFolder folder;
    const fs::path file = folder / "project.json";
    const fs::path newFile = folder / "project.json.new";
    if (crash.previous != nullptr) {
        folder.Write("project.json", crash.previous);
    }
    // An ASSERT, since the checks below mean nothing if the replacement ran to its end.
    ASSERT_TRUE(CrashesAt(crash.step, valkor::SetReplacementStepHook,
                          [&] { ReplaceFile(file, "{\"the\": \"new project\"}"); }));

    if (crash.after == nullptr) {
        EXPECT_FALSE(fs::exists(file));
    } else {
        EXPECT_EQ(ReadAll(file), crash.after);
    }
    if (crash.newFile == nullptr) {
        EXPECT_FALSE(fs::exists(newFile));
    } else {
        ASSERT_TRUE(fs::is_regular_file(newFile));
        // An empty string in the table asks only that the file is there. At the Written step its
        // contents are not flushed yet, so they are left unchecked.
        if (*crash.newFile != '\0') {
            EXPECT_EQ(ReadAll(newFile), crash.newFile);
        }
    }

    // The next replacement has to cope with the leftover ".new" and end with the target as the
    // folder's only entry.
    ReplaceFile(file, "next");
    EXPECT_EQ(ReadAll(file), "next");
    EXPECT_EQ(EntriesOf(folder.Path()), 1u) << "the leftover is gone";
}

// Three steps, each with and without an earlier file. At Written and Flushed the target is still
// as it was, "old" or missing, and ".new" stands beside it. At Renamed the target has the new
// contents and ".new" is gone, because the rename took it away.
INSTANTIATE_TEST_SUITE_P(
    Steps, ReplacementCrashTest,
    ::testing::Values(CrashCase{"WrittenNotFlushed", ReplacementStep::Written, "old", "old", ""},
                      CrashCase{"Flushed", ReplacementStep::Flushed, "old", "old",
                                "{\"the\": \"new project\"}"},
                      CrashCase{"Renamed", ReplacementStep::Renamed, "old",
                                "{\"the\": \"new project\"}", nullptr},
                      CrashCase{"FirstFileWritten", ReplacementStep::Written, nullptr, nullptr, ""},
                      CrashCase{"FirstFileFlushed", ReplacementStep::Flushed, nullptr, nullptr,
                                "{\"the\": \"new project\"}"},
                      CrashCase{"FirstFileRenamed", ReplacementStep::Renamed, nullptr,
                                "{\"the\": \"new project\"}", nullptr}),
    [](const ::testing::TestParamInfo<CrashCase>& info) { return info.param.name; });

// What an earlier replacement, cut short, or anyone else left under the new file's name.
struct LeftoverCase {
    const char* name;
    // A plain function pointer, so the lambdas in the table below cannot capture anything and get
    // the folder and the path as arguments.
    void (*leave)(const TempFolder& folder, const fs::path& newFile);
};

void PrintTo(const LeftoverCase& value, std::ostream* out) {
    *out << value.name;
}

class LeftoverTest : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(LeftoverTest, IsReplacedAndNeverWrittenThrough) {
    const TempFolder folder;
    const fs::path file = folder.Write("project.json", "old");
    // The file that one of the links points to; a write that followed the link would show up here.
    const fs::path elsewhere = folder.Write("elsewhere.json", "not to be touched");
    GetParam().leave(folder, folder / "project.json.new");

    ReplaceFile(file, "new");
    EXPECT_EQ(ReadAll(file), "new");
    // symlink_status does not follow links. Plain status would look at a link's target and could
    // report a regular file for a link.
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << "a file, not a link";
    EXPECT_EQ(ReadAll(elsewhere), "not to be touched");
    // Asked through symlink_status as well, so that even a link whose target is gone would count
    // as left behind.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "project.json.new")));
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LeftoverTest,
    ::testing::Values(LeftoverCase{"HalfWrittenReadOnlyFile",
                                   [](const TempFolder& folder, const fs::path&) {
                                       const fs::path left =
                                           folder.Write("project.json.new", "{\"the\": \"ne");
                                       // Without write permission the leftover cannot simply be
                                       // opened and filled again by an ordinary user; it has to
                                       // make way for a new file.
                                       fs::permissions(left, fs::perms::owner_read);
                                   }},
                      LeftoverCase{"LinkToTheOldFile",
                                   [](const TempFolder& folder, const fs::path& newFile) {
                                       // Writing through this link would overwrite the old file
                                       // itself, and renaming the link would put a link in the
                                       // target's place.
                                       fs::create_symlink(folder / "project.json", newFile);
                                   }},
                      LeftoverCase{"LinkToAnotherFile",
                                   [](const TempFolder& folder, const fs::path& newFile) {
                                       fs::create_symlink(folder / "elsewhere.json", newFile);
                                   }},
                      LeftoverCase{"EmptyFolder",
                                   [](const TempFolder&, const fs::path& newFile) {
                                       // An empty folder can be removed to free the name; the next
                                       // test shows the outcome for one with entries.
                                       fs::create_directory(newFile);
                                   }}),
    [](const ::testing::TestParamInfo<LeftoverCase>& info) { return info.param.name; });

// Removing a folder with entries would lose what is in it, so the replacement must fail instead,
// with a message that names the folder in the way. Both the old file and the folder's entry are
// read back afterwards.
TEST(FileReplacementTest, AFolderWithEntriesInTheNewFilesPlaceFailsClearlyAndKeepsBoth) {
    const TempFolder folder;
    const fs::path file = folder.Write("project.json", "old");
    fs::create_directory(folder / "project.json.new");
    folder.Write("project.json.new/inside", "kept");
    try {
        ReplaceFile(file, "new");
        ADD_FAILURE() << "the replacement did not fail";
    } catch (const FileReplacementError& error) {
        const std::string text = error.what();
        EXPECT_NE(text.find((folder / "project.json.new").string()), std::string::npos) << text;
        EXPECT_NE(text.find("the previous file is unchanged"), std::string::npos) << text;
    }
    EXPECT_EQ(ReadAll(file), "old");
    EXPECT_EQ(ReadAll(folder / "project.json.new" / "inside"), "kept");
}

}  // namespace
}  // namespace bpm::testing
