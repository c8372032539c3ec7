/*
 * Checks what ApplicationContentObject holds once it is built from a path: the file's exact bytes,
 * or size 0, null content and a line on std::cerr when there is nothing to hold.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

#include "support/ApplicationContentObject.hpp"
#include "tests/common/CapturedStream.hpp"
#include "tests/common/TempFile.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;

// The length 16 covers the 15 bytes written out and the literal's closing NUL. Without a length
// the string would end at the NUL after the eighth byte.
TEST(ApplicationContentObjectTest, HoldsTheFileBytesExactly) {
    // Line ends, a NUL and bytes above 0x7F must all survive unchanged.
    const std::string bytes("\x89PNG\r\n\x1A\n\0\xFF\r\nend", 16);
    const TempFile file("icon.png", bytes);
    CapturedStream error(std::cerr);
    const ApplicationContentObject content(file.Path());

    ASSERT_EQ(content.GetSize(), static_cast<std::int32_t>(bytes.size()));
    ASSERT_NE(content.GetContent(), nullptr);
    EXPECT_EQ(std::string(content.GetContent(), static_cast<std::size_t>(content.GetSize())),
              bytes);
    EXPECT_EQ(error.Text(), "");
}

TEST(ApplicationContentObjectTest, MissingAndEmptyFilesHoldNothingAndSaySo) {
    const TempFile empty("empty.pdf", "");
    const std::string folder = std::filesystem::path(empty.Path()).parent_path().string();
    for (const std::string& path : {empty.Path(), empty.MissingPath(), folder}) {
        // Captured anew for each path and before the object is built, so the text read is that of
        // this one construction.
        CapturedStream error(std::cerr);
        const ApplicationContentObject content(path);
        EXPECT_EQ(content.GetSize(), 0);
        EXPECT_EQ(content.GetContent(), nullptr);
        EXPECT_EQ(error.Text(), "NOT FOUND: " + path + "\n");
    }
}

TEST(ApplicationContentObjectTest, SharesItselfWhenOwned) {
    const TempFile file("a.bin", "abc");
    // shared_from_this needs an owning shared_ptr, hence make_shared here and not a local object.
    const auto content = std::make_shared<ApplicationContentObject>(file.Path());
    EXPECT_EQ(content->shared_from_this(), content);
}

}  // namespace
}  // namespace bpm::testing
