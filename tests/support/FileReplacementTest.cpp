/*
 * Checks that ReplaceFile swaps a file's contents in one step: at any moment the name leads to the
 * whole old contents or the whole new ones, and an error says which. The failures are made for
 * real with a file size limit, missing folders, a crash at a chosen step and flushes that return
 * an error. The sync function and step hook are settings of the whole process, so the fixture that
 * installs them also takes them out. The last test forks several writers that race for one file
 * and compares what they reported with what it holds.
 */
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "support/FileReplacement.hpp"
#include "tests/common/ChildProcess.hpp"
#include "tests/common/TempFolder.hpp"

namespace bpm::testing {
namespace {

namespace fs = std::filesystem;
using valkor::FileReplacementError;
using valkor::ReplaceFile;
using valkor::ReplacementStep;

// A file that cannot be opened reads as an empty string, so a missing file and an empty one look
// alike here.
std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Counts the folder's direct entries, hidden ones included; a subfolder counts as one, whatever it
// holds.
std::size_t EntriesOf(const fs::path& folder) {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(folder), fs::directory_iterator()));
}

// Limits the size of any file the process writes, as a disk that fills up would; writes past
// the limit fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        // Ignored before the limit is set and restored after it is lifted, so no write past the
        // limit meets the signal's default action, which ends the process.
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        // Only the soft limit is lowered. The hard one stays, so the destructor may raise the soft
        // one again without privileges.
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    // A copy would restore the limit and the handler a second time, perhaps while another limit is
    // in force.
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int);
};

TEST(FileReplacementTest, ReplacesTheFileKeepsItsPermissionsAndLeavesNothingBeside) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Write("project.json", "old");
    // Narrower than what a new file usually gets, so a replacement that forgot to carry the
    // permissions over would show.
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ReplaceFile(file, "new contents");
    EXPECT_EQ(ReadAll(file), "new contents");
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // No file to replace and nothing to write: an empty file must still appear.
    ReplaceFile(folder / "fresh.json", "");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "fresh.json"));
    // The two files written here and no temporary one; a hidden leftover would be counted too.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST(FileReplacementTest, ADiskThatFillsPartwayLeavesTheOldFileAndRemovesTheNewOne) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Write("project.json", "{\"the\": \"old project\"}");
    // Sixteen times the limit below, so the write is sure to fail before all of it is on disk.
    const std::string large(64 * 1024, 'x');
    try {
        // Lives inside the try block, so it is lifted before the handler runs and the checks after
        // it are not limited.
        const FileSizeLimit limit(4096);
        ReplaceFile(file, large);
        ADD_FAILURE() << "the replacement did not fail";
    } catch (const FileReplacementError& error) {
        const std::string text = error.what();
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix: the message begins with the file's path.
        EXPECT_EQ(text.rfind(file.string() + ": the new file could not be written", 0), 0) << text;
        EXPECT_NE(text.find("the previous file is unchanged"), std::string::npos) << text;
    }
    EXPECT_EQ(ReadAll(file), "{\"the\": \"old project\"}");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              1)
        << "the new file is gone";
}

TEST(FileReplacementTest, FailuresToCreateOrToRenameNameTheFileAndChangeNothing) {
    const TempFolder folder;
    try {
        ReplaceFile(folder / "missing" / "project.json", "x");
        ADD_FAILURE() << "the replacement did not fail";
    } catch (const FileReplacementError& error) {
        // There was no file to keep, and saying it is unchanged would claim one.
        EXPECT_NE(std::string(error.what()).find("; no file was created"), std::string::npos)
            << error.what();
    }
    // The missing folder is not created on the way to the failure.
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));
    // Neither path has a file name: one is empty and the other ends in a slash. Both are refused
    // with the same error type before anything appears in the folder.
    for (const std::filesystem::path& nameless : {std::filesystem::path(), folder / "sub/"}) {
        EXPECT_THROW(ReplaceFile(nameless, "x"), FileReplacementError) << nameless;
    }
    EXPECT_EQ(EntriesOf(folder.Path()), 0u);

    // A folder in the file's place cannot be renamed over; it stays as it was.
    std::filesystem::create_directory(folder / "project.json");
    folder.Write("project.json/inside", "kept");
    try {
        ReplaceFile(folder / "project.json", "x");
        ADD_FAILURE() << "the replacement did not fail";
    } catch (const FileReplacementError& error) {
        EXPECT_NE(std::string(error.what()).find((folder / "project.json").string()),
                  std::string::npos);
    }
    // The entry inside shows that the folder was not emptied or replaced to make room for the
    // file.
    EXPECT_EQ(ReadAll(folder / "project.json" / "inside"), "kept");
    EXPECT_FALSE(std::filesystem::exists(folder / "project.json.new"));
}

// The entries of the folder other than `keep`.
std::vector<fs::path> OthersIn(const fs::path& folder, const fs::path& keep) {
    // The order in which a folder is listed is unspecified; the callers expect one entry at most,
    // so they do not depend on it.
    std::vector<fs::path> others;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
        if (entry.path() != keep) {
            others.push_back(entry.path());
        }
    }
    return others;
}

// A replacement cut short by a crash between two of its steps, with or without a file to
// replace: what the crash leaves, and the next replacement.
struct CrashCase {
    const char* name;
    ReplacementStep step;
    const char* previous;  // the file's contents before, or null: no file
    const char* after;     // the file's contents after the crash, or null: no file
    const char* newFile;   // the new file left beside it: null none, "" there, else its contents
};

void PrintTo(const CrashCase& value, std::ostream* out) {
    *out << value.name;
}

class ReplacementCrashTest : public ::testing::TestWithParam<CrashCase> {};

TEST_P(ReplacementCrashTest, LeavesTheOldFileOrTheNewOneWholeAndTheNextReplacementCleansUp) {
    const CrashCase& crash = GetParam();
    const TempFolder folder;
    const fs::path file = folder / "project.json";
    if (crash.previous != nullptr) {
        folder.Write("project.json", crash.previous);
    }
    // An assertion, since what follows describes the state after a crash and would mean nothing if
    // the step were never reached.
    ASSERT_TRUE(CrashesAt(crash.step, valkor::SetReplacementStepHook,
                          [&] { ReplaceFile(file, "{\"the\": \"new project\"}"); }));

    if (crash.after == nullptr) {
        EXPECT_FALSE(fs::exists(file));
    } else {
        EXPECT_EQ(ReadAll(file), crash.after);
    }
    // Whatever stands beside the file now was left by the crash, as the folder held nothing else.
    const std::vector<fs::path> left = OthersIn(folder.Path(), file);
    if (crash.newFile == nullptr) {
        EXPECT_TRUE(left.empty());
    } else {
        ASSERT_EQ(left.size(), 1u);
        EXPECT_TRUE(fs::is_regular_file(left.front()));
        EXPECT_EQ(left.front().filename().string().rfind(".project.json.", 0), 0)
            << "hidden, and named after the file: " << left.front();
        // An empty string asks only that the file is there: before the flush its contents are not
        // promised.
        if (*crash.newFile != '\0') {
            EXPECT_EQ(ReadAll(left.front()), crash.newFile);
        }
    }

    // A leftover of a process that still runs may be a replacement in progress: it stays.
    const fs::path running = folder.Write(
        ".project.json." + std::to_string(::getppid()) + ".0123456789abcdef.tmp", "running");
    // The name written above carries the process id of this test's parent, a running process other
    // than this one. This call therefore meets two leftovers and must remove the crashed process's
    // and keep the other.
    ReplaceFile(file, "next");
    EXPECT_EQ(ReadAll(file), "next");
    EXPECT_EQ(OthersIn(folder.Path(), file), std::vector<fs::path>{running})
        << "the crash's leftover is gone";
}

// The rename is the dividing line. Up to it the name keeps "old", or stays absent, and the new
// file lies beside it; after it the name has the new contents and nothing is left over. With "old"
// and a crash at Flushed, project.json reads "old" while the hidden file already holds the whole
// new project.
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

// What a user keeps beside the file under the name "FILE.new": never the replacement's to touch.
struct LeftoverCase {
    const char* name;
    // Puts the leftover at newFile. A plain function pointer is enough, as the lambdas below
    // capture nothing.
    void (*leave)(const TempFolder& folder, const fs::path& newFile);
};

void PrintTo(const LeftoverCase& value, std::ostream* out) {
    *out << value.name;
}

class LeftoverTest : public ::testing::TestWithParam<LeftoverCase> {};

TEST_P(LeftoverTest, StaysAsItWasAndIsNeverWrittenThrough) {
    const TempFolder folder;
    const fs::path file = folder.Write("project.json", "old");
    // The target of one of the links: a replacement that wrote through project.json.new would
    // change it.
    const fs::path elsewhere = folder.Write("elsewhere.json", "not to be touched");
    const fs::path beside = folder / "project.json.new";
    GetParam().leave(folder, beside);
    // Looks at the entry itself and does not follow a link, so a link counts as a link even when
    // it leads to a plain file.
    const fs::file_type kind = fs::symlink_status(beside).type();
    const bool plainFile = kind == fs::file_type::regular;
    const std::string contents = plainFile ? ReadAll(beside) : "";
    // read_symlink fails on anything but a link, so it is asked for a link alone.
    const fs::path target = kind == fs::file_type::symlink ? fs::read_symlink(beside) : "";

    ReplaceFile(file, "new");
    EXPECT_EQ(ReadAll(file), "new");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file))) << "a file, not a link";
    EXPECT_EQ(ReadAll(elsewhere), "not to be touched");
    EXPECT_EQ(fs::symlink_status(beside).type(), kind);
    // Contents are compared for a plain file only. A link to project.json reads "new" after the
    // replacement, and rightly so; what must stay the same there is where it points.
    if (plainFile) {
        EXPECT_EQ(ReadAll(beside), contents);
    } else if (kind == fs::file_type::symlink) {
        EXPECT_EQ(fs::read_symlink(beside), target);
    }
    // The file, elsewhere.json and the leftover.
    EXPECT_EQ(EntriesOf(folder.Path()), 3u) << "nothing else is left";
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, LeftoverTest,
    ::testing::Values(LeftoverCase{"HalfWrittenReadOnlyFile",
                                   [](const TempFolder& folder, const fs::path&) {
                                       const fs::path left =
                                           folder.Write("project.json.new", "{\"the\": \"ne");
                                       // Read-only, so a replacement that tried to reuse this name
                                       // for its own writing would normally be refused.
                                       fs::permissions(left, fs::perms::owner_read);
                                   }},
                      LeftoverCase{"LinkToTheOldFile",
                                   [](const TempFolder& folder, const fs::path& newFile) {
                                       fs::create_symlink(folder / "project.json", newFile);
                                   }},
                      LeftoverCase{"LinkToAnotherFile",
                                   [](const TempFolder& folder, const fs::path& newFile) {
                                       fs::create_symlink(folder / "elsewhere.json", newFile);
                                   }},
                      LeftoverCase{"EmptyFolder",
                                   [](const TempFolder&, const fs::path& newFile) {
                                       fs::create_directory(newFile);
                                   }}),
    [](const ::testing::TestParamInfo<LeftoverCase>& info) { return info.param.name; });

TEST(FileReplacementTest, AFolderWithEntriesUnderTheNameFileNewIsLeftAlone) {
    const TempFolder folder;
    const fs::path file = folder.Write("project.json", "old");
    fs::create_directory(folder / "project.json.new");
    // Makes the folder one that a plain removal refuses, and gives the test something to find
    // unchanged.
    folder.Write("project.json.new/inside", "kept");
    ReplaceFile(file, "new");
    EXPECT_EQ(ReadAll(file), "new");
    EXPECT_EQ(ReadAll(folder / "project.json.new" / "inside"), "kept");
}

// What the replacement flushed and did, in order: "file" and "folder" for each flush of a
// descriptor, "renamed" when the new file took the old one's place.
std::vector<std::string> events;
// The flush that fails ("file" or "folder"), or none.
std::optional<std::string> failingSync;

// Stands in for the flush. It tells a file from a folder by asking the descriptor, notes the kind,
// then either fails as the test asked or does the real flush.
int RecordingSync(int descriptor) {
    struct stat status {};
    ::fstat(descriptor, &status);
    const std::string kind = S_ISDIR(status.st_mode) ? "folder" : "file";
    // Noted before the failure is decided, so a flush that fails is in the list too.
    events.push_back(kind);
    // An empty optional equals no string, so nothing fails unless a test has named a kind.
    if (failingSync == kind) {
        // The reason travels through errno, as with a real fsync; the failure tests look for its
        // text in the message.
        errno = EIO;
        return -1;
    }
    return ::fsync(descriptor);
}

// Installs the recording flush and the step hook for the test's lifetime.
class RecordedReplacementTest : public ::testing::Test {
protected:
    RecordedReplacementTest() {
        // The list and the chosen failure are globals that outlive a test, so each test starts by
        // resetting them.
        events.clear();
        failingSync.reset();
        valkor::SetSyncFunction(RecordingSync);
        // The plus sign turns the lambda into a plain function pointer. It can capture nothing,
        // which is why the events are kept in a global.
        valkor::SetReplacementStepHook(+[](ReplacementStep step, const fs::path&) {
            if (step == ReplacementStep::Renamed) {
                events.emplace_back("renamed");
            }
        });
    }
    ~RecordedReplacementTest() override {
        // Without this the recording would stay in place for later tests of the same process.
        valkor::SetSyncFunction(nullptr);
        valkor::SetReplacementStepHook(nullptr);
    }
    RecordedReplacementTest(const RecordedReplacementTest&) = delete;
    RecordedReplacementTest& operator=(const RecordedReplacementTest&) = delete;

    TempFolder folder;
};

TEST_F(RecordedReplacementTest, FlushesTheNewFileBeforeTheRenameAndTheFolderAfterIt) {
    ReplaceFile(folder.Write("project.json", "old"), "new");
    // The order is what survives a power cut. Flushing the file first means the name never leads
    // to contents that are not on disk yet; flushing the folder afterwards puts the rename itself
    // on disk.
    EXPECT_EQ(events, (std::vector<std::string>{"file", "renamed", "folder"}));
}

// A flush that fails, with or without a file to replace: the message and what the file holds.
struct SyncFailure {
    const char* name;
    const char* failing;   // "file" or "folder"
    const char* previous;  // the file's contents before, or null: no file
    const char* outcome;   // what the message must end with
    const char* after;     // the file's contents after, or null: no file
};

void PrintTo(const SyncFailure& value, std::ostream* out) {
    *out << value.name;
}

// Takes the parameter through WithParamInterface because the fixture is already a Test;
// TestWithParam would bring in a second Test base.
class SyncFailureTest : public RecordedReplacementTest,
                        public ::testing::WithParamInterface<SyncFailure> {};

TEST_P(SyncFailureTest, IsReportedWithTheReasonAndSaysTrulyWhatTheFileHolds) {
    const SyncFailure& failure = GetParam();
    const fs::path file = folder / "project.json";
    if (failure.previous != nullptr) {
        folder.Write("project.json", failure.previous);
    }
    // Set after the fixture's constructor has cleared it, and after the old file is in place.
    failingSync = failure.failing;
    try {
        ReplaceFile(file, "new");
        ADD_FAILURE() << "the replacement did not fail";
    } catch (const FileReplacementError& error) {
        const std::string text = error.what();
        EXPECT_EQ(text.rfind(file.string() + ": ", 0), 0) << text;
        EXPECT_NE(text.find(std::strerror(EIO)), std::string::npos) << text;
        // The end of the message is where it says what became of the file, so that is compared as
        // an ending and not merely searched for.
        EXPECT_TRUE(text.ends_with(failure.outcome)) << text;
    }
    if (failure.after == nullptr) {
        EXPECT_FALSE(fs::exists(file));
    } else {
        EXPECT_EQ(ReadAll(file), failure.after);
    }
    // Counts the file itself or nothing: the temporary file must be gone after either kind of
    // failure.
    EXPECT_EQ(EntriesOf(folder.Path()), failure.after == nullptr ? 0u : 1u);
}

// The failing step decides the outcome. When the new file's flush fails, nothing has been renamed
// and the old state stands. When the folder's flush fails, the rename is already done, so the file
// holds "new" and the message must not claim that the previous one is unchanged.
INSTANTIATE_TEST_SUITE_P(
    Flushes, SyncFailureTest,
    ::testing::Values(
        SyncFailure{"NewFileOverAnOldOne", "file", "old", "; the previous file is unchanged",
                    "old"},
        SyncFailure{"NewFileWhereThereWasNone", "file", nullptr, "; no file was created", nullptr},
        SyncFailure{"FolderAfterTheRename", "folder", "old",
                    "its folder could not be flushed to disk (Input/output error)", "new"}),
    [](const ::testing::TestParamInfo<SyncFailure>& info) { return info.param.name; });

// Several processes replacing one file at once, many times over: every one that reported
// success installed its contents whole at some point, the file ends as the whole contents of one
// of them, and none that reported a failure is what the file holds.
TEST(FileReplacementTest, ConcurrentReplacementsEachReportTrulyWhatBecameOfTheirContents) {
    const TempFolder folder;
    const fs::path file = folder.Write("project.json", "old");
    constexpr int kWriters = 6;
    constexpr int kRounds = 8;
    // One letter repeated 262144 times and a line break: the first character tells the writer, and
    // a mixture of two writers or a short file differs from every one of these texts.
    const auto contentsOf = [](int writer) {
        return std::string(256 * 1024, static_cast<char>('a' + writer)) + "\n";
    };
    // Written out before forking, so that no child starts with a copy of output still waiting in a
    // buffer.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    for (int round = 0; round < kRounds; ++round) {
        // A starting gate: nothing is ever written to it, and the children wait for its end of
        // file.
        int start[2];
        ASSERT_EQ(::pipe(start), 0);
        std::vector<pid_t> writers;
        for (int writer = 0; writer < kWriters; ++writer) {
            const pid_t child = ::fork();
            ASSERT_GE(child, 0);
            if (child == 0) {
                ::close(start[1]);
                // The child has just closed its own copy of the write end. If it kept it, the read
                // below would never see the end of the pipe, even after the parent closes its
                // copy.
                char go = 0;
                // All start together, once the parent closes its end.
                static_cast<void>(::read(start[0], &go, 1));
                // The exit code carries the report: 0 for success, 1 for a failure that says the
                // previous file is unchanged, 2 for one that says something else, and 3, the
                // starting value, for an exception of another type.
                int status = 3;
                // Nothing may escape from here. The child ends through _exit, so it neither goes
                // on with the parent's test nor runs the destructors and exit handlers it
                // inherited.
                try {
                    ReplaceFile(file, contentsOf(writer));
                    status = 0;
                } catch (const FileReplacementError& error) {
                    status = std::string(error.what()).ends_with("the previous file is unchanged")
                                 ? 1
                                 : 2;
                } catch (...) {
                }
                ::_exit(status);
            }
            writers.push_back(child);
        }
        ::close(start[0]);
        ::close(start[1]);
        // The letters of the writers that reported success in this round.
        std::set<char> installed;
        for (int writer = 0; writer < kWriters; ++writer) {
            int status = 0;
            // A wait interrupted by a signal returns -1 while the child still runs, so it is tried
            // again.
            while (::waitpid(writers[static_cast<std::size_t>(writer)], &status, 0) < 0) {
            }
            ASSERT_TRUE(WIFEXITED(status));
            EXPECT_NE(WEXITSTATUS(status), 2) << "a failure that does not say what became of it";
            EXPECT_NE(WEXITSTATUS(status), 3) << "an exception of another kind";
            if (WEXITSTATUS(status) == 0) {
                installed.insert(static_cast<char>('a' + writer));
            }
        }
        const std::string now = ReadAll(file);
        // The first character is read below, which an empty string does not have.
        ASSERT_FALSE(now.empty());
        // At least one writer must succeed in a round: with none the set is empty, and contents
        // kept from an earlier round do not count.
        EXPECT_TRUE(installed.contains(now.front())) << "written by one that did not say so";
        // The letter leads back to the writer, 'c' to number 2, whose full text is then compared.
        EXPECT_EQ(now, contentsOf(now.front() - 'a')) << "not one writer's contents whole";
        // The losers of the race must have cleaned up as well, since the next round starts from
        // this folder.
        EXPECT_EQ(EntriesOf(folder.Path()), 1u) << "a new file was left behind";
    }
}

}  // namespace
}  // namespace bpm::testing
