/*
 * Guards the sample data in the source tree against drifting from the code that produces it. One
 * test generates the catalogue afresh and compares its three files byte for byte with those on
 * disk. The other ties together the icon names in the catalogue, the SampleIcons table and the
 * content of the Icons folder, and reads each picture's size from its header with the small
 * parsers below, so no image library is needed.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"
#include "tests/tools/CatalogueCheck.hpp"
#include "tools/catalogue_generator/CatalogueGenerator.hpp"

// The committed data/sample must be what the generator and scripts/make-sample-icons write.
namespace bpm::testing {
namespace {

using namespace brenk;
using namespace brenk::generator;

const std::filesystem::path kSampleFolder = std::filesystem::path(BPM_SOURCE_DIR) / "data/sample";

// Reads `count` bytes, highest first: 00 00 03 80 gives 896. More than four would overflow a
// 32-bit unsigned, and at() throws when the bytes run out.
unsigned BigEndian(const std::string& bytes, std::size_t at, std::size_t count) {
    unsigned value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // The cast keeps a char such as 0xFF from being widened as a negative number and setting
        // the higher bits.
        value = (value << 8U) | static_cast<std::uint8_t>(bytes.at(at + i));
    }
    return value;
}

// Width and height from a PNG header or a JPEG frame header; (0, 0) for anything else.
std::pair<unsigned, unsigned> ImageSize(const std::string& bytes) {
    // After the 8 signature bytes come the first chunk's length and type, 4 bytes each, so the
    // width starts at 16 and the height at 20; 24 bytes cover both.
    if (bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0 && bytes.size() >= 24) {
        return {BigEndian(bytes, 16, 4), BigEndian(bytes, 20, 4)};
    }
    if (bytes.rfind("\xff\xd8", 0) != 0) {
        return {0, 0};
    }
    // Walks the JPEG segments from the one after the start marker. The bound keeps the size
    // fields, which end at `at` + 8, inside the string.
    for (std::size_t at = 2; at + 9 < bytes.size();) {
        const auto marker = static_cast<std::uint8_t>(bytes[at + 1]);
        // C0 to CF mark frame headers except C4 (Huffman tables), C8 (reserved) and CC (arithmetic
        // coding), which hold no size.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame) {
            // Marker, length and one precision byte take up 5 bytes; then the height comes before
            // the width, hence the swapped offsets.
            return {BigEndian(bytes, at + 7, 2), BigEndian(bytes, at + 5, 2)};
        }
        // The stored length counts its own two bytes but not the marker's: a segment of length 16
        // puts the next marker 18 bytes further on.
        at += 2 + BigEndian(bytes, at + 2, 2);
    }
    return {0, 0};
}

TEST(CommittedSample, IsWhatTheGeneratorWrites) {
    const CatalogueText expected = GenerateCatalogue({});
    // On a difference, rerun scripts/make-sample-data and commit its output.
    EXPECT_TRUE(bpm::testing::ReadWholeFile(kSampleFolder / kAttributeFileName) ==
                expected.attributeFile);
    EXPECT_TRUE(bpm::testing::ReadWholeFile(kSampleFolder / kProductFileName) ==
                expected.productFile);
    EXPECT_TRUE(bpm::testing::ReadWholeFile(kSampleFolder / kLibraryFileName) ==
                expected.libraryFile);
}

TEST(CommittedSample, IconsAreTheOnesTheCatalogueNamesInTheirSizes) {
    const CatalogueText text = GenerateCatalogue({});
    const std::set<std::string> named =
        CheckCatalogue(text.attributeFile, text.productFile).iconFiles;

    std::set<std::string> tabled;
    std::set<std::string> extensions;
    std::uintmax_t totalBytes = 0;
    for (const IconSpec& icon : SampleIcons()) {
        SCOPED_TRACE(icon.fileName);
        tabled.insert(icon.fileName);
        extensions.insert(std::filesystem::path(icon.fileName).extension().string());
        const std::string bytes =
            bpm::testing::ReadWholeFile(kSampleFolder / "Icons" / icon.fileName);
        totalBytes += bytes.size();
        EXPECT_EQ(ImageSize(bytes), std::make_pair(static_cast<unsigned>(icon.width),
                                                   static_cast<unsigned>(icon.height)));
    }
    // With the comparison at the end, this makes three sets equal: names used by the catalogue,
    // names in the table and files in the folder. A stray file fails as surely as a missing one.
    EXPECT_EQ(tabled, named);
    EXPECT_EQ(extensions, (std::set<std::string>{".jpg", ".png"}));
    EXPECT_LT(totalBytes, 400U * 1024U);

    std::set<std::string> present;
    for (const auto& entry : std::filesystem::directory_iterator(kSampleFolder / "Icons")) {
        present.insert(entry.path().filename().string());
    }
    EXPECT_EQ(present, tabled);
}

}  // namespace
}  // namespace bpm::testing
