/*
 * Checks the rules that decide whether an icon file may be shown: the size stated in its header,
 * the limits on that size, and whether its path stays inside the icon folder. Images are built in
 * memory or read from the sample, and links are made in a temporary folder. The three parts are
 * independent of one another, each a table of cases run through one parameterised test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "icon_rules/IconLimits.hpp"
#include "icon_rules/ImageHeader.hpp"
#include "tests/common/PngBytes.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {
namespace {

using valkor::icons::ImageFormat;
using valkor::icons::ImageSize;

std::string SampleJpeg() {  // 90 x 45, with segments before its frame header
    return ReadWholeFile(std::string(BPM_SOURCE_DIR) + "/data/sample/Icons/termek_ke-ej-16.jpg");
}

// A JPEG start, `before`, then a baseline frame header of width x height.
std::string JpegFrame(const std::string& before, unsigned width, unsigned height) {
    // The lengths are given explicitly here and below because some of the byte strings contain
    // zeros, at which a string made from a plain literal would end.
    std::string bytes("\xFF\xD8", 2);
    bytes += before;
    // The segment length 0x000B counts itself and what follows: 2 bytes of length, 1 of precision,
    // 4 for the two sides and the 4 appended at the end make 11.
    bytes += std::string("\xFF\xC0\x00\x0B\x08", 5);
    // A frame header stores the height before the width, high byte first, so 7000 becomes 0x1B
    // 0x58. Two bytes hold sides up to 65535.
    for (const unsigned value : {height, width}) {
        bytes.push_back(static_cast<char>(value >> 8U));
        bytes.push_back(static_cast<char>(value & 0xFFU));
    }
    bytes += std::string("\x01\x01\x11\x00", 4);
    return bytes;
}

// The bytes come from a function, so pictures are built and the sample is read when a test calls
// it, not when the cases are listed. An empty size means that the reading must give no result.
struct HeaderCase {
    const char* name;
    std::function<std::string()> bytes;
    ImageFormat format;
    std::optional<ImageSize> size;
};

// GoogleTest finds this through the namespace of the type and prints the case's name; otherwise it
// would fall back to dumping the raw bytes of the object.
void PrintTo(const HeaderCase& c, std::ostream* out) {
    *out << c.name;
}

class ImageHeaderTest : public ::testing::TestWithParam<HeaderCase> {};

// The answer is what the header states, not what the picture data holds: a 2 x 2 picture whose
// header says 100000 x 70000 must be read with the large size.
TEST_P(ImageHeaderTest, GivesTheSizeTheDecoderWillMeet) {
    const HeaderCase& c = GetParam();
    const std::optional<ImageSize> size = valkor::icons::ReadImageSize(c.bytes(), c.format);
    ASSERT_EQ(size.has_value(), c.size.has_value());
    if (size) {
        EXPECT_EQ(size->width, c.size->width);
        EXPECT_EQ(size->height, c.size->height);
    }
}

// The PNG cut to 20 bytes ends after the width, and the JPEG cut to 8 after the first byte of the
// height, so neither has a full size. In the stray bytes case the first segment has length 4 and
// covers "xy"; "ab" and two fill bytes then precede the frame. A scan before a frame gives no
// size, even though a valid frame follows.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImageHeaderTest,
    ::testing::Values(
        HeaderCase{"Png", [] { return GreyPng(30, 20); }, ImageFormat::Png, ImageSize{30, 20}},
        HeaderCase{"PngByContent", [] { return GreyPng(30, 20); }, ImageFormat::ByContent,
                   ImageSize{30, 20}},
        HeaderCase{"PngClaimingMore", [] { return WithHeaderSize(GreyPng(2, 2), 100000, 70000); },
                   ImageFormat::Png, ImageSize{100000, 70000}},
        HeaderCase{"PngReadAsJpeg", [] { return GreyPng(30, 20); }, ImageFormat::Jpeg,
                   std::nullopt},
        HeaderCase{"PngCutInItsHeader", [] { return GreyPng(30, 20).substr(0, 20); },
                   ImageFormat::Png, std::nullopt},
        HeaderCase{"Jpeg", SampleJpeg, ImageFormat::Jpeg, ImageSize{90, 45}},
        HeaderCase{"JpegByContent", SampleJpeg, ImageFormat::ByContent, ImageSize{90, 45}},
        HeaderCase{"JpegReadAsPng", SampleJpeg, ImageFormat::Png, std::nullopt},
        // A decoder skips stray bytes and fill bytes before a marker, so the reading does too.
        HeaderCase{
            "JpegWithStrayBytes",
            [] { return JpegFrame(std::string("\xFF\xE0\x00\x04xyab\xFF\xFF", 10), 7000, 4500); },
            ImageFormat::Jpeg, ImageSize{7000, 4500}},
        HeaderCase{"JpegScanBeforeFrame",
                   [] { return std::string("\xFF\xD8\xFF\xDA\x00\x02", 6) + JpegFrame("", 9, 9); },
                   ImageFormat::Jpeg, std::nullopt},
        HeaderCase{"JpegCutInItsFrame", [] { return JpegFrame("", 300, 200).substr(0, 8); },
                   ImageFormat::Jpeg, std::nullopt},
        HeaderCase{"Text", [] { return std::string("no picture"); }, ImageFormat::ByContent,
                   std::nullopt},
        HeaderCase{"Empty", [] { return std::string(); }, ImageFormat::ByContent, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

struct LimitCase {
    const char* name;
    ImageSize size;
    bool tooLarge;
};

class IconLimitTest : public ::testing::TestWithParam<LimitCase> {};

// Two limits apply together. A line of 4097 x 1 has few pixels and fails by its side; 4096 x 3907
// keeps to the sides and fails by its 16003072 pixels.
TEST_P(IconLimitTest, BoundsEachSideAndThePixels) {
    EXPECT_EQ(valkor::icons::IsTooLargeToShow(GetParam().size), GetParam().tooLarge);
}

// The cases stand close to the limits on both sides: 4000 x 4000, exactly 16000000 pixels, still
// passes. For the last case a 32-bit product would wrap round to 1 and look tiny.
INSTANTIATE_TEST_SUITE_P(Sizes, IconLimitTest,
                         ::testing::Values(LimitCase{"Small", {95, 65}, false},
                                           LimitCase{"Nothing", {0, 0}, false},
                                           LimitCase{"WidestLine", {4096, 1}, false},
                                           LimitCase{"WiderLine", {4097, 1}, true},
                                           LimitCase{"HigherLine", {1, 4097}, true},
                                           LimitCase{"MostPixels", {4096, 3906}, false},
                                           LimitCase{"OneRowMore", {4096, 3907}, true},
                                           LimitCase{"LargestSquare", {4000, 4000}, false},
                                           LimitCase{"Oversized", {7000, 4500}, true},
                                           // The product would overflow 32 bits.
                                           LimitCase{"Huge", {0xFFFFFFFFU, 0xFFFFFFFFU}, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PlaceCase {
    const char* name;
    const char* file;  // below Icons/
    bool inside;
};

class IconPlaceTest : public ::testing::TestWithParam<PlaceCase> {};

// The folder is built anew for each case, with real files and links, because the answer depends on
// where a path leads on disk and not on how it is spelled.
TEST_P(IconPlaceTest, IsToldByTheResolvedPath) {
    TempFolder folder;
    const std::filesystem::path icons = folder / "Icons";
    std::filesystem::create_directories(icons / "sub");
    WriteTextFile(icons / "a.png", "a");
    WriteTextFile(icons / "sub" / "b.png", "b");
    // Lies beside the icon folder and does exist, so the cases that reach it are refused for its
    // place and not because the file is absent.
    WriteTextFile(folder / "secret.png", "s");
    // A relative target is resolved from the folder that holds the link, so this one leads out of
    // Icons, and the next one, "a.png", stays within it.
    std::filesystem::create_symlink("../secret.png", icons / "out.png");
    std::filesystem::create_symlink("a.png", icons / "in.png");
    // Points at the parent folder, so "up/secret.png" is spelled as a path below Icons but
    // resolves to the file beside it.
    std::filesystem::create_symlink("..", icons / "up");
    EXPECT_EQ(valkor::icons::ResolvesInside(icons / GetParam().file, icons), GetParam().inside);
}

// The icon folder itself does not count as inside, so "." is refused along with the paths that
// leave it.
INSTANTIATE_TEST_SUITE_P(Files, IconPlaceTest,
                         ::testing::Values(PlaceCase{"File", "a.png", true},
                                           PlaceCase{"InASubfolder", "sub/b.png", true},
                                           PlaceCase{"LinkInside", "in.png", true},
                                           PlaceCase{"LinkOut", "out.png", false},
                                           PlaceCase{"FolderLinkOut", "up/secret.png", false},
                                           PlaceCase{"TheFolderItself", ".", false},
                                           PlaceCase{"Parent", "sub/../../secret.png", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace bpm::testing
