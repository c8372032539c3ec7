/*
 * Checks the compiled resource image against literal expected texts, positions, sizes and numbers.
 * The string table and ImageCases() serve twice: once for the contents, and once for the inventory
 * test, which builds its expected set from them. A resource added to the image must therefore be
 * entered here too, or the inventory fails. Most tests parse the image directly, one loads from it
 * through a module's id, and the last checks the functions that turn indexes into resource and
 * item numbers.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "platform/resources/ResourceModules.hpp"
#include "resources/CompiledResources.hpp"
#include "resources/ResourceIds.hpp"
#include "tools/resource_compiler/ImageFile.hpp"

namespace bpm::testing {
namespace {

namespace rs = platform::resources;
using rs::DialogItemKind;

rs::ResourceImage Image() {
    return rs::ResourceImage::Parse(brenk::resources::CompiledImage());
}

// One string resource: its number and its texts in item order, so the first text is item 1.
struct StringsCase {
    std::int32_t number;
    std::vector<std::string> items;
};

// The add-on's texts, exactly as the host must show them.
const StringsCase kStrings[] = {
    {31666, {"Brenk Termékek", "Brenk Termékkezelő"}},
    {31668, {"Brenk Termékek", "Felhasználói kézikönyv megnyitása..."}},
    {32000, {"_Brenk Product Manager", "Brenk Product Manager"}},
    {25100,
     {"ArchiCAD Fal eszközként", "ArchiCAD Födém eszközként", "ArchiCAD Tető eszközként",
      "ArchiCAD Kitöltés eszközként", "ArchiCAD Terep eszközként", "ArchiCAD Tárgy eszközként",
      "ArchiCAD Tetőrendszer eszközként"}},
    {25101, {" Bittérképes 2D szimbólum", " Üres 2D szimbólum"}},
};

TEST(CompiledResourcesTest, StringResourcesHoldTheTextsExactly) {
    const rs::ResourceImage image = Image();
    for (const StringsCase& expected : kStrings) {
        // Compares the whole list, so a missing, added or swapped item fails like a changed letter
        // does. Leading spaces count, as in " Üres 2D szimbólum".
        EXPECT_EQ(image.Strings(expected.number), expected.items) << expected.number;
    }
}

TEST(CompiledResourcesTest, TheHostFindsThemInTheRegisteredModule) {
    // The lookups below go by this object's id, so it is kept in a local until the test ends.
    const rs::ScopedModule module(brenk::resources::CompiledImage());
    namespace ids = brenk::resources;
    EXPECT_EQ(rs::LoadString(module.Id(), ids::ProductManagerMenuStrings, ids::MenuCommandItem),
              "Brenk Termékkezelő");
    EXPECT_EQ(rs::LoadString(module.Id(), ids::AddOnInfoStrings, ids::AddOnNameItem),
              "_Brenk Product Manager");
    // Usage index 6 must give the seventh and last text of the list, since indexes start at 0 and
    // items at 1.
    EXPECT_EQ(rs::LoadString(module.Id(), ids::UsageNameStrings, ids::UsageNameItem(6)),
              "ArchiCAD Tetőrendszer eszközként");
    EXPECT_EQ(rs::LoadString(module.Id(), ids::SymbolLabelStrings, ids::EmptySymbolLabelItem),
              " Üres 2D szimbólum");
    // Stops the test when the dialog is not found, because the next check dereferences the result.
    ASSERT_TRUE(rs::LoadDialog(module.Id(), ids::MainDialog));
    EXPECT_EQ(rs::LoadDialog(module.Id(), ids::MainDialog)->items.size(),
              static_cast<std::size_t>(ids::main_dialog::ItemCount));
}

TEST(CompiledResourcesTest, TheIdentifierIsPresentAndNotZero) {
    const std::optional<rs::ModuleIdentifier> identifier = Image().Identifier(32500);
    ASSERT_TRUE(identifier);
    // Asks only that neither half is zero; the values themselves may change without failing here.
    EXPECT_NE(identifier->developerId, 0U);
    EXPECT_NE(identifier->localId, 0U);
}

// Expected values of one dialog item. Rows are filled by position, so the order of the fields
// matters, and the fields after the text default to zero, so a row can end after the last value it
// needs.
struct ItemCase {
    DialogItemKind kind;
    rs::PixelRect rect;
    std::string text;
    std::int32_t image = 0;
    std::int32_t group = 0;
    std::int32_t style = 0;
    // A shorter list leaves the rest zero: {46, 9, 0} sets the first three values and the other
    // three stay 0.
    std::array<std::int32_t, 6> values{};
};

// The product-manager dialog, item by item from 1.
const std::vector<ItemCase> kItems = {
    {DialogItemKind::Button, {760, 592, 120, 24}, "Létrehozás"},
    {DialogItemKind::Button, {630, 592, 120, 24}, "Mégsem"},
    {DialogItemKind::Separator, {4, 4, 889, 623}, "", 0, 0, 2},
    {DialogItemKind::Picture, {6, 6, 884, 83}, "", 33001},
    {DialogItemKind::Picture, {6, 89, 164, 490}, "", 33002},
    {DialogItemKind::IconButton, {12, 97, 150, 48}, "", 33003},
    {DialogItemKind::IconButton, {12, 151, 150, 48}, "", 33004},
    {DialogItemKind::IconButton, {12, 205, 150, 48}, "", 33005},
    {DialogItemKind::IconButton, {12, 259, 150, 48}, "", 33006},
    {DialogItemKind::IconButton, {12, 313, 150, 48}, "", 33007},
    {DialogItemKind::IconButton, {12, 367, 150, 48}, "", 33008},
    {DialogItemKind::PopUp, {180, 99, 350, 200}, "", 0, 0, 0, {46, 9, 0}},
    {DialogItemKind::SingleSelListView, {180, 155, 350, 417}, "", 0, 0, 0, {0, 2, 90, 45, 320, 49}},
    {DialogItemKind::StaticText, {543, 102, 70, 18}, "Rakásminta:"},
    {DialogItemKind::PopUp, {623, 98, 258, 99}, "", 0, 0, 0, {22, 5, 0}},
    {DialogItemKind::StaticText, {543, 128, 70, 18}, "Szín:"},
    {DialogItemKind::PopUp, {623, 124, 258, 99}, "", 0, 0, 0, {22, 5, 0}},
    {DialogItemKind::SingleSelListView, {541, 155, 340, 285}, "", 0, 0, 0, {0, 2, 95, 65, 105, 75}},
    {DialogItemKind::StaticText, {543, 448, 270, 18}, "ArchiCAD elemek létrehozása:"},
    {DialogItemKind::PopUp, {541, 470, 340, 99}, "", 0, 0, 0, {46, 19, 0}},
    {DialogItemKind::RadioButton, {560, 522, 250, 23}, " Vektoros 2D szimbólum", 0, 1},
    {DialogItemKind::RadioButton, {560, 547, 250, 23}, " Bittérképes 2D szimbólum", 0, 1},
    {DialogItemKind::Separator, {10, 580, 876, 1}, ""},
    {DialogItemKind::Button, {15, 592, 270, 24}, "Termékinformáció megjelenítése..."},
};

TEST(CompiledResourcesTest, TheDialogIsLaidOutItemByItem) {
    const std::optional<rs::DialogResource> dialog = Image().Dialog(31000);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title, "Brenk Termékkezelő");
    EXPECT_EQ(dialog->frame, (rs::PixelRect{50, 50, 896, 631}));
    // Must hold before the loop, which indexes the dialog's items by the length of the table and
    // would read past the end of a shorter dialog.
    ASSERT_EQ(dialog->items.size(), kItems.size());
    for (std::size_t i = 0; i < kItems.size(); ++i) {
        // Counts from 1 in the failure message, as the item numbers do.
        SCOPED_TRACE("item " + std::to_string(i + 1));
        const rs::DialogItemResource& item = dialog->items[i];
        const ItemCase& expected = kItems[i];
        // Compared through their names, so that a failure shows those instead of bare enum values.
        EXPECT_EQ(rs::DialogItemKindName(item.kind), rs::DialogItemKindName(expected.kind));
        EXPECT_EQ(item.rect, expected.rect);
        EXPECT_EQ(item.text, expected.text);
        EXPECT_EQ(item.image, expected.image);
        EXPECT_EQ(item.group, expected.group);
        EXPECT_EQ(item.style, expected.style);
        EXPECT_EQ(item.values, expected.values);
    }
}

struct ImageCase {
    rs::ResourceType type;
    std::int32_t number;
    std::uint32_t width;
    std::uint32_t height;
};

// Expected pixel sizes: two pictures, six icons of 144 by 42 and seven of 28 by 24, fifteen in
// all. The pictures are as large as their dialog items (33001 is 884 by 83 in both tables), while
// the 144 by 42 icons are 6 pixels smaller each way than their buttons of 150 by 48.
std::vector<ImageCase> ImageCases() {
    std::vector<ImageCase> cases{{rs::ResourceType::Picture, 33001, 884, 83},
                                 {rs::ResourceType::Picture, 33002, 164, 490}};
    for (std::int32_t number = 33003; number <= 33008; ++number) {
        cases.push_back({rs::ResourceType::Icon, number, 144, 42});
    }
    // The numbers 33009 to 33016 between the two icon ranges are left out on purpose of the
    // expected set, so a resource with one of them fails the inventory test.
    for (std::int32_t number = 33017; number <= 33023; ++number) {
        cases.push_back({rs::ResourceType::Icon, number, 28, 24});
    }
    return cases;
}

// A whole PNG file ends with its IEND chunk (length 0, type, checksum).
bool EndsLikeAPng(std::span<const std::byte> bytes) {
    // This chunk carries no data, so its checksum is the same in each PNG and the last 12 bytes
    // can be compared as one block.
    constexpr unsigned char kEnd[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    // The length is tested first, since with fewer than 12 bytes the subtraction would point
    // before the data.
    return bytes.size() >= sizeof kEnd &&
           std::memcmp(bytes.data() + bytes.size() - sizeof kEnd, kEnd, sizeof kEnd) == 0;
}

TEST(CompiledResourcesTest, EveryPictureAndIconIsAWholePngOfItsSize) {
    // Find returns a span, which owns nothing, so the image stays in a local for as long as the
    // bytes are read.
    const rs::ResourceImage image = Image();
    for (const ImageCase& expected : ImageCases()) {
        SCOPED_TRACE(rs::TypeTag(expected.type) + " " + std::to_string(expected.number));
        const std::optional<std::span<const std::byte>> bytes =
            image.Find(expected.type, expected.number);
        ASSERT_TRUE(bytes);
        // A PNG states its size in its first chunk, so a file cut short could still pass this
        // check; the next one looks at the end.
        EXPECT_EQ(brenk::rc::PngSize(*bytes),
                  (brenk::rc::PixelSize{expected.width, expected.height}));
        EXPECT_TRUE(EndsLikeAPng(*bytes));
    }
}

TEST(CompiledResourcesTest, TheImageHoldsTheseResourcesAndNoOthers) {
    std::set<std::pair<rs::ResourceType, std::int32_t>> expected;
    for (const StringsCase& strings : kStrings) {
        expected.emplace(rs::ResourceType::Strings, strings.number);
    }
    // The identifier and the dialog have no table of numbers above, so they are entered one by
    // one.
    expected.emplace(rs::ResourceType::Identifier, 32500);
    expected.emplace(rs::ResourceType::Dialog, 31000);
    for (const ImageCase& picture : ImageCases()) {
        expected.emplace(picture.type, picture.number);
    }
    const std::vector<std::pair<rs::ResourceType, std::int32_t>> entries = Image().Entries();
    // As sets, the order of the entries does not matter and repeated entries count once.
    EXPECT_EQ(std::set(entries.begin(), entries.end()), expected);
}

TEST(ResourceIdsTest, TheRangesMapIndexesToTheirNumbers) {
    namespace ids = brenk::resources;
    // Checks both ends of each range. With numbers that rise in step with the index, 33003 to
    // 33008 means six categories and 33017 to 33023 seven usages.
    EXPECT_EQ(ids::CategoryIcon(0), 33003);
    EXPECT_EQ(ids::CategoryIcon(ids::CategoryCount - 1), 33008);
    EXPECT_EQ(ids::UsageIcon(0), 33017);
    EXPECT_EQ(ids::UsageIcon(ids::UsageCount - 1), 33023);
    EXPECT_EQ(ids::UsageNameItem(0), 1);
    // Items 6 to 11 are the six icon buttons in the dialog table above, 12 is the pop-up that
    // follows them and 24 its last row.
    EXPECT_EQ(ids::main_dialog::CategoryButton(0), 6);
    EXPECT_EQ(ids::main_dialog::CategoryButton(ids::CategoryCount - 1), 11);
    EXPECT_EQ(ids::main_dialog::FamilyPopUp, 12);
    EXPECT_EQ(ids::main_dialog::InformationButton, 24);
}

}  // namespace
}  // namespace bpm::testing
