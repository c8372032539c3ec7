// Icon files read as a decoder reads them, on the bundled sample's icons and damaged copies.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>

#include "tests/common/PngBytes.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"
#include "tools/brenk_pm/validate/ImageDecoding.hpp"

namespace bpm::testing {
namespace {

using brenk::validate::ImageFault;
using brenk::validate::ImageFormat;

// The path is built from the source tree, so these cases depend on the committed sample icons
// keeping their names.
std::string SampleIcon(const char* name) {
    return ReadWholeFile(std::string(BPM_SOURCE_DIR) + "/data/sample/Icons/" + name);
}

// The bytes are a function rather than a string: the cases are built when the suite is registered,
// and the file is read or the picture drawn only when that case runs.
struct ImageCase {
    const char* name;
    std::function<std::string()> bytes;
    ImageFormat format;
    // Matched as a substring, so a case may give just the stable part of a longer message.
    const char* fault;  // a part of the reason, or null for a whole image
};

// GoogleTest finds this by its argument's type; without it a failing case would be listed as a
// dump of the struct's raw bytes.
void PrintTo(const ImageCase& c, std::ostream* out) {
    *out << c.name;
}

std::string Png() {
    return SampleIcon("tipus_magasep.png");
}

std::string Jpeg() {
    return SampleIcon("termek_mb-fb-30.jpg");
}

// The sample's JPEG with a restart marker where its scan expects none.
std::string JpegWithDamagedScan() {
    std::string bytes = Jpeg();
    // FF DA is the marker that starts a JPEG scan; the first one found is taken as the start of
    // the picture data.
    const std::size_t scan = bytes.find("\xFF\xDA");
    // Forty bytes on lies beyond the short scan header, inside the compressed data. Two bytes
    // replace two, so the length and everything after them stay in place, and FF D3 is a restart
    // marker.
    bytes.replace(scan + 40, 2, "\xFF\xD3");
    return bytes;
}

// The sample's JPEG with stray bytes between two of its segments.
std::string JpegWithStrayBytes() {
    std::string bytes = Jpeg();
    // The insertion comes directly before the scan marker, so the segments ahead of it stay whole.
    // The three letters are the "3 extraneous bytes" of the expected reason.
    bytes.insert(bytes.find("\xFF\xDA"), "xyz");
    return bytes;
}

// A JPEG start, a frame header and the end, without a scan.
std::string JpegWithoutScan() {
    const std::string bytes = Jpeg();
    const std::size_t scan = bytes.find("\xFF\xDA");
    // The end marker is put back so that the file closes properly and the absent scan is what gets
    // reported, not a missing end.
    return bytes.substr(0, scan) + "\xFF\xD9";
}

class IconBytes : public ::testing::TestWithParam<ImageCase> {};

TEST_P(IconBytes, DecodeAsTheirFormatOrSayWhyNot) {
    const ImageCase& c = GetParam();
    // An empty optional means the image decodes; otherwise it holds the reason in words.
    const std::optional<std::string> fault = ImageFault(c.bytes(), c.format);
    if (c.fault == nullptr) {
        // The streamed part is evaluated only when the expectation fails, and then the optional
        // holds a reason to print.
        EXPECT_FALSE(fault) << *fault;
    } else {
        // This must stop the test, because the next line dereferences the optional.
        ASSERT_TRUE(fault);
        EXPECT_NE(fault->find(c.fault), std::string::npos) << *fault;
    }
}

// Some cases rest on exact sizes. An IEND chunk takes 12 bytes (length, type and checksum, no
// data), so cutting 12 removes just that chunk. The GIF and the frameless JPEG pass their length
// explicitly, which for the GIF keeps its zero bytes. A width of 4097 is refused even at a height
// of 1, while 4096 × 3906 passes. The last lambda names each test after its case, so names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, IconBytes,
    ::testing::Values(
        ImageCase{"Png", Png, ImageFormat::Png, nullptr},
        ImageCase{"Jpeg", Jpeg, ImageFormat::Jpeg, nullptr},
        ImageCase{"PngByContent", Png, ImageFormat::ByContent, nullptr},
        ImageCase{"GifByContent", [] { return std::string("GIF89a\x01\x00\x01\x00", 10); },
                  ImageFormat::ByContent, nullptr},
        ImageCase{"PngNamedJpeg", Png, ImageFormat::Jpeg, "does not begin with the JPEG start"},
        ImageCase{"JpegNamedPng", Jpeg, ImageFormat::Png, "does not begin with the PNG signature"},
        ImageCase{"Empty", [] { return std::string(); }, ImageFormat::Png, "it is empty"},
        ImageCase{"TruncatedPng", [] { return Png().substr(0, Png().size() - 12); },
                  ImageFormat::Png, "it ends before its IEND chunk"},
        ImageCase{"DamagedPng",
                  [] {
                      std::string bytes = Png();
                      // Flipping one bit in the middle leaves the length and the chunk layout
                      // alone, so the stored checksum no longer matches the data.
                      bytes[bytes.size() / 2] = static_cast<char>(bytes[bytes.size() / 2] ^ 0x10);
                      return bytes;
                  },
                  ImageFormat::Png, "the checksum of its"},
        ImageCase{"TruncatedJpeg", [] { return Jpeg().substr(0, Jpeg().size() / 2); },
                  ImageFormat::Jpeg, "ends before its end marker"},
        ImageCase{"JpegWithoutFrame", [] { return std::string("\xFF\xD8\xFF\xD9", 4); },
                  ImageFormat::Jpeg, "it ends before its frame header"},
        ImageCase{"PngCutInItsData", [] { return Png().substr(0, Png().size() / 2); },
                  ImageFormat::Png, "it ends before its IEND chunk"},
        ImageCase{"PngClaimingMoreThanItsData",
                  [] { return WithHeaderSize(GreyPng(10, 10), 10, 20); }, ImageFormat::Png,
                  "its compressed image data does not inflate to the 10 × 20 pixels its header "
                  "gives"},
        ImageCase{"PngHoldingMoreThanItsHeader",
                  [] { return WithHeaderSize(GreyPng(10, 20), 10, 10); }, ImageFormat::Png,
                  "does not inflate to the 10 × 10 pixels"},
        ImageCase{"PngTooLargeToShow", [] { return GreyPng(4097, 1); }, ImageFormat::Png,
                  "its header gives 4097 × 1 pixels, more than an icon may have"},
        ImageCase{"PngClaimingHugeSize",
                  [] { return WithHeaderSize(GreyPng(2, 2), 100000, 100000); },
                  ImageFormat::ByContent, "its header gives 100000 × 100000 pixels"},
        ImageCase{"LargestPng", [] { return GreyPng(4096, 3906); }, ImageFormat::Png, nullptr},
        ImageCase{"JpegWithDamagedScan", JpegWithDamagedScan, ImageFormat::Jpeg,
                  "its scan does not decode: Corrupt JPEG data"},
        ImageCase{"JpegWithStrayBytes", JpegWithStrayBytes, ImageFormat::Jpeg,
                  "its segments are damaged: Corrupt JPEG data: 3 extraneous bytes"},
        ImageCase{"JpegWithoutScan", JpegWithoutScan, ImageFormat::Jpeg,
                  "it ends before its first scan"},
        ImageCase{"TextByContent", [] { return std::string("not an image"); },
                  ImageFormat::ByContent, "no image the host's image library reads"}),
    [](const auto& info) { return std::string(info.param.name); });

// The ending is compared without regard to case, both JPEG spellings count, and another ending
// such as .gif leaves the format to the content.
TEST(IconName, GivesTheFormatTheAddOnHandsTheHost) {
    using brenk::validate::FormatOfName;
    EXPECT_EQ(FormatOfName("a.PNG"), ImageFormat::Png);
    EXPECT_EQ(FormatOfName("a.jpeg"), ImageFormat::Jpeg);
    EXPECT_EQ(FormatOfName("a.Jpg"), ImageFormat::Jpeg);
    EXPECT_EQ(FormatOfName("a.gif"), ImageFormat::ByContent);
}

}  // namespace
}  // namespace bpm::testing
