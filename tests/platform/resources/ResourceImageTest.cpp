/*
 * Builds resource images in memory with ResourceImageWriter, parses them with ResourceImage, and
 * checks both the round trip and the refusals. The first tests write entries and look them up by
 * type and number. The rest come from a table: each BrokenImage makes its bytes when its test
 * runs, BrokenImageTest parses them, and the FormatError text has to name the fault. Several cases
 * patch bytes by position, so they rest on the layout: a 12-byte header, then 16-byte table
 * entries that begin with type, number and offset, then the data.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/resources/ResourceImage.hpp"

namespace bpm::testing {
namespace {

using platform::resources::DialogItemKind;
using platform::resources::DialogItemResource;
using platform::resources::DialogResource;
using platform::resources::FormatError;
using platform::resources::ModuleIdentifier;
using platform::resources::ResourceImage;
using platform::resources::ResourceImageWriter;
using platform::resources::ResourceType;

// Copies the characters without a terminating zero, so the result may outlive a temporary string
// passed in.
std::vector<std::byte> Bytes(std::string_view text) {
    const auto view = std::as_bytes(std::span(text.data(), text.size()));
    return {view.begin(), view.end()};
}

// Each call builds an equal dialog, so a test can write one and compare what it reads with
// another. DialogItemOfUnknownKind repeats the title to work out a byte position: change both
// together.
DialogResource TwoItemDialog() {
    DialogResource dialog;
    dialog.title = "Brenk Termékkezelő";
    dialog.frame = {50, 50, 896, 631};
    DialogItemResource button;
    button.kind = DialogItemKind::Button;
    button.rect = {760, 592, 120, 24};
    button.text = "Létrehozás";
    DialogItemResource list;
    list.kind = DialogItemKind::SingleSelListView;
    list.rect = {180, 155, 350, 417};
    list.values = {0, 2, 90, 45, 320, 49};
    dialog.items = {button, list};
    return dialog;
}

TEST(ResourceImageTest, EveryKindReadsBackAsWritten) {
    ResourceImageWriter writer;
    writer.AddStrings(25101, {" Bittérképes 2D szimbólum", " Üres 2D szimbólum"});
    writer.AddIdentifier(32500, {0x42524E4BU, 7});
    writer.AddDialog(31000, TwoItemDialog());
    writer.AddImage(ResourceType::Icon, 33017, Bytes("\x89PNG icon"));
    writer.AddImage(ResourceType::Picture, 33001, Bytes("\x89PNG picture"));
    const std::vector<std::byte> bytes = writer.Finish();

    const ResourceImage image = ResourceImage::Parse(bytes);
    EXPECT_EQ(image.Strings(25101),
              (std::vector<std::string>{" Bittérképes 2D szimbólum", " Üres 2D szimbólum"}));
    EXPECT_EQ(image.Identifier(32500), (ModuleIdentifier{0x42524E4BU, 7}));
    EXPECT_EQ(image.Dialog(31000), TwoItemDialog());
    const auto icon = image.Find(ResourceType::Icon, 33017);
    ASSERT_TRUE(icon);
    EXPECT_EQ(std::vector<std::byte>(icon->begin(), icon->end()), Bytes("\x89PNG icon"));
    // Strings, identifier, dialog, icon and picture make five; the texts and dialog items inside
    // them are not entries of their own.
    EXPECT_EQ(image.Entries().size(), 5U);
}

TEST(ResourceImageTest, ResourcesAreFoundByTypeAndNumberOnly) {
    ResourceImageWriter writer;
    writer.AddStrings(31666, {"Brenk Termékek", "Brenk Termékkezelő"});
    // Shares its number with the strings, so finding both shows that the type is part of the key.
    writer.AddImage(ResourceType::Icon, 31666, Bytes("icon"));
    const std::vector<std::byte> bytes = writer.Finish();
    const ResourceImage image = ResourceImage::Parse(bytes);

    EXPECT_FALSE(image.Strings(31668));
    EXPECT_FALSE(image.Dialog(31666));
    EXPECT_FALSE(image.Find(ResourceType::Picture, 31666));
    EXPECT_TRUE(image.Find(ResourceType::Icon, 31666));
    ASSERT_TRUE(image.Strings(31666));
    // The list is a plain vector, so index 1 is the second text; LoadString counts its items from
    // 1 instead.
    EXPECT_EQ(image.Strings(31666)->at(1), "Brenk Termékkezelő");
}

TEST(ResourceImageTest, AnEmptyImageHoldsNothing) {
    const std::vector<std::byte> bytes = ResourceImageWriter().Finish();
    EXPECT_TRUE(ResourceImage::Parse(bytes).Entries().empty());
}

TEST(ResourceImageTest, TheWriterRefusesAnEntryTwiceAndNonImagesAsImages) {
    ResourceImageWriter writer;
    writer.AddStrings(1, {"a"});
    // The texts differ, yet the entry is refused: type and number alone decide what counts as a
    // duplicate.
    EXPECT_THROW(writer.AddStrings(1, {"b"}), std::invalid_argument);
    EXPECT_THROW(writer.AddImage(ResourceType::Dialog, 2, Bytes("x")), std::invalid_argument);
}

// One good image, then each break of the layout it may suffer.
struct BrokenImage {
    const char* name;
    // A function rather than finished bytes, so a throw while building fails that case's own test.
    std::function<std::vector<std::byte>()> make;
    const char* message;  // part of the FormatError text
};

// The dialog is added last but stands first in the table, because entries are sorted by type.
// Patches at byte 12 therefore hit dialog 20.
std::vector<std::byte> GoodImage() {
    ResourceImageWriter writer;
    writer.AddStrings(10, {"egy", "kettő"});
    writer.AddDialog(20, TwoItemDialog());
    return writer.Finish();
}

// Writes the lowest byte first, as the image stores its numbers: 99 becomes 63 00 00 00 in hex.
// The four bytes must already exist, since the index is not checked.
void PutU32(std::vector<std::byte>& bytes, std::size_t at, std::uint32_t value) {
    for (std::size_t i = 0; i < 4; ++i) {
        bytes[at + i] = static_cast<std::byte>((value >> (8 * i)) & 0xFFU);
    }
}

// AddRaw takes the data as given, which lets a case pair a type with contents that do not fit it.
// The entry gets number 1, as the UnknownType message expects.
std::vector<std::byte> WithRaw(ResourceType type, std::vector<std::byte> data) {
    ResourceImageWriter writer;
    writer.AddRaw(type, 1, std::move(data));
    return writer.Finish();
}

const std::vector<BrokenImage> kBrokenImages = {
    {"Empty", [] { return std::vector<std::byte>{}; }, "ends early"},
    {"WrongSignature",
     [] {
         auto bytes = GoodImage();
         bytes[0] = std::byte{'X'};
         return bytes;
     },
     "signature"},
    {"CutInTheTable",
     [] {
         auto bytes = GoodImage();
         // Keeps the 12-byte header and 8 bytes, half of the first entry, while the header still
         // announces two entries.
         bytes.resize(20);
         return bytes;
     },
     "more entries than bytes"},
    {"CutInTheData",
     [] {
         auto bytes = GoodImage();
         // The table is untouched, so the last entry now claims one byte more than the image has.
         bytes.pop_back();
         return bytes;
     },
     "outside the image"},
    {"EntriesOutOfOrder",
     [] {
         auto bytes = GoodImage();
         // The first entry becomes strings 99, which sorts after the second, strings 10.
         PutU32(bytes, 12, static_cast<std::uint32_t>(ResourceType::Strings));
         PutU32(bytes, 12 + 4, 99);
         return bytes;
     },
     "out of order"},
    {"OffsetPastTheEnd",
     [] {
         auto bytes = GoodImage();
         // Offset plus length would wrap in 32 bits, as the dialog is longer than 16 bytes and
         // 0xFFFFFFF0 + 16 is 0. A bounds check on such a sum would let this entry pass.
         PutU32(bytes, 12 + 8, 0xFFFFFFF0U);
         return bytes;
     },
     "outside the image"},
    {"TextNotUtf8",
     [] {
         // One text of two bytes, C3 28: C3 opens a two-byte character, but 28 cannot continue it.
         // The explicit length 10 is needed because a string built from the literal alone would
         // stop at the first zero.
         return WithRaw(ResourceType::Strings, Bytes(std::string("\1\0\0\0\2\0\0\0\xC3\x28", 10)));
     },
     "not UTF-8"},
    {"TextLongerThanItsData",
     [] { return WithRaw(ResourceType::Strings, Bytes(std::string("\1\0\0\0\xFF\0\0\0ab", 10))); },
     "ends early"},
    {"StringsWithTrailingBytes",
     [] { return WithRaw(ResourceType::Strings, Bytes(std::string("\0\0\0\0z", 5))); },
     "bytes after its data"},
    {"IdentifierTooShort",
     [] { return WithRaw(ResourceType::Identifier, Bytes(std::string("\1\0\0\0", 4))); },
     "ends early"},
    {"DialogItemOfUnknownKind",
     [] {
         ResourceImageWriter writer;
         writer.AddDialog(1, TwoItemDialog());
         auto bytes = writer.Finish();
         // The first item's kind follows the frame, the title and the item count.
         const std::size_t data = 12 + 16;
         // Frame 16, title length 4, title 20 and item count 4 put the kind at 28 + 44 = 72. The
         // title has 18 letters and spaces, but é and ő take two bytes each.
         const std::size_t kind = data + 16 + 4 + std::string("Brenk Termékkezelő").size() + 4;
         PutU32(bytes, kind, 77);
         return bytes;
     },
     "unknown kind 77"},
    {"UnknownType", [] { return WithRaw(static_cast<ResourceType>(0x41424344), {}); },
     "ABCD 1 has a type this host does not know"},
    // Each entry's data would read: only the table shows the fault.
    {"SameEntryTwice",
     [] {
         ResourceImageWriter writer;
         writer.AddStrings(10, {"egy"});
         writer.AddStrings(11, {"kettő"});
         auto bytes = writer.Finish();
         // Byte 32 is the number of the second entry, so strings 11 becomes a second strings 10.
         PutU32(bytes, 12 + 16 + 4, 10);
         return bytes;
     },
     "twice (STR# 10)"},
    {"SameEntryTwiceLaterInTheTable",
     [] {
         // The equal pair is the second and third entry here, so comparing with the first entry
         // alone would not find it.
         ResourceImageWriter writer;
         writer.AddImage(ResourceType::Icon, 7, Bytes("icon"));
         writer.AddStrings(5, {"öt"});
         writer.AddStrings(6, {"hat"});
         auto bytes = writer.Finish();
         // Icons sort before strings: the third entry, strings 6, becomes strings 5.
         PutU32(bytes, 12 + 2 * 16 + 4, 5);
         return bytes;
     },
     "twice (STR# 5)"},
};

// GoogleTest finds this by the argument's type when it prints a parameter; otherwise it would dump
// the raw bytes of the struct.
void PrintTo(const BrokenImage& image, std::ostream* out) {
    *out << image.name;
}

class BrokenImageTest : public ::testing::TestWithParam<BrokenImage> {};

TEST_P(BrokenImageTest, IsRefusedWithAReason) {
    const std::vector<std::byte> bytes = GetParam().make();
    // Caught by hand because the message matters as well as the type. FAIL leaves the test if
    // Parse returns, and an exception of another type passes through and fails the test too.
    try {
        ResourceImage::Parse(bytes);
        FAIL() << "parsed";
    } catch (const FormatError& error) {
        EXPECT_NE(std::string(error.what()).find(GetParam().message), std::string::npos)
            << error.what();
    }
}

// GoogleTest needs unique test names of letters, digits and underscores, so the names in the table
// must keep to that.
INSTANTIATE_TEST_SUITE_P(Layout, BrokenImageTest, ::testing::ValuesIn(kBrokenImages),
                         [](const ::testing::TestParamInfo<BrokenImage>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
}  // namespace bpm::testing
