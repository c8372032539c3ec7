/*
 * Checks that the opened streams carry raw bytes, that failure to open shows only in the stream's
 * state, and that a path with malformed UTF-8 throws instead.
 */
#include <gtest/gtest.h>
#include <utf8.h>

#include <iterator>
#include <string>

#include "support/FileStreams.hpp"
#include "tests/common/TempFile.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;

std::string ReadAll(const std::string& path) {
    std::ifstream file = OpenInputFile(path);
    EXPECT_TRUE(file.is_open());
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

TEST(FileStreamsTest, BytesPassUnchangedBothWaysAndWritingTruncates) {
    const TempFile file("selection \xC3\xA9.xml", "a much longer earlier content\r\n");
    // The explicit length 14 keeps the bytes after the embedded zero; a plain literal would stop
    // at 11.
    const std::string bytes("line\r\nnext\n\0\xFF\x1A", 14);
    {
        // The inner block closes the stream, which flushes it before the file is read back.
        std::ofstream out = OpenOutputFile(file.Path());
        ASSERT_TRUE(out.is_open());
        out << bytes;
    }
    EXPECT_EQ(ReadAll(file.Path()), bytes);
}

TEST(FileStreamsTest, AFileThatDoesNotOpenGivesAClosedStreamWithoutThrowing) {
    const TempFile file("a.xml", "");
    EXPECT_FALSE(OpenInputFile(file.MissingPath()).is_open());
    // Opening for output can create a file but not its missing folders.
    EXPECT_FALSE(OpenOutputFile(file.MissingPath() + "/inside/folder.xml").is_open());
}

TEST(FileStreamsTest, APathThatIsNotUtf8Throws) {
    EXPECT_THROW(OpenInputFile("bad\xC3.xml"), utf8::exception);
    EXPECT_THROW(OpenOutputFile("bad\xFF.xml"), utf8::exception);
}

}  // namespace
}  // namespace bpm::testing
