#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "support/FileReplacement.hpp"
#include "tests/common/TempFolder.hpp"

namespace bpm::testing {
namespace {

using valkor::FileReplacementError;
using valkor::ReplaceFile;

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Limits the size of any file the process writes, as a disk that fills up would; writes past
// the limit fail with EFBIG instead of raising SIGXFSZ.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        ::getrlimit(RLIMIT_FSIZE, &previous);
        rlimit limited = previous;
        limited.rlim_cur = bytes;
        ::setrlimit(RLIMIT_FSIZE, &limited);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &previous);
        std::signal(SIGXFSZ, previousHandler);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

private:
    rlimit previous{};
    void (*previousHandler)(int);
};

TEST(FileReplacementTest, ReplacesTheFileKeepsItsPermissionsAndLeavesNothingBeside) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Write("project.json", "old");
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    ReplaceFile(file, "new contents");
    EXPECT_EQ(ReadAll(file), "new contents");
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    ReplaceFile(folder / "fresh.json", "");
    EXPECT_TRUE(std::filesystem::is_regular_file(folder / "fresh.json"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.Path()),
                            std::filesystem::directory_iterator()),
              2);
}

TEST(FileReplacementTest, ADiskThatFillsPartwayLeavesTheOldFileAndRemovesTheNewOne) {
    const TempFolder folder;
    const std::filesystem::path file = folder.Write("project.json", "{\"the\": \"old project\"}");
    const std::string large(64 * 1024, 'x');
    try {
        const FileSizeLimit limit(4096);
        ReplaceFile(file, large);
        ADD_FAILURE() << "the replacement did not fail";
    } catch (const FileReplacementError& error) {
        const std::string text = error.what();
        EXPECT_EQ(text.rfind(file.string() + ": the new file could not be written", 0), 0) << text;
        EXPECT_NE(text.find("the previous file is unchanged"), std::string::npos) << text;
    }
    EXPECT_EQ(ReadAll(file), "{\"the\": \"old project\"}");
    EXPECT_FALSE(std::filesystem::exists(folder / "project.json.new"));
}

TEST(FileReplacementTest, FailuresToCreateOrToRenameNameTheFileAndChangeNothing) {
    const TempFolder folder;
    EXPECT_THROW(ReplaceFile(folder / "missing" / "project.json", "x"), FileReplacementError);
    EXPECT_FALSE(std::filesystem::exists(folder / "missing"));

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
    EXPECT_EQ(ReadAll(folder / "project.json" / "inside"), "kept");
    EXPECT_FALSE(std::filesystem::exists(folder / "project.json.new"));
}

}  // namespace
}  // namespace bpm::testing
