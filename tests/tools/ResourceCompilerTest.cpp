/*
 * Compiles small resource texts held in memory and checks either the image, read back through
 * ResourceImage, or the text of the errors. The test class puts two PNG headers into a temporary
 * folder before a test body runs, so that picture and icon statements find their files. Faulty
 * sources come from one table that drives a parameterised test, and Errors joins the messages of a
 * run into a single string for comparison. The last test covers the step that turns image bytes
 * into C++ source and needs no folder.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resources/ResourceImage.hpp"
#include "tests/tools/ResourceCompilerFixture.hpp"
#include "tools/resource_compiler/CppSource.hpp"

namespace bpm::testing {
namespace {

namespace rs = platform::resources;

const char* const kTexts = R"(// the menus
strings 31666
  item 1 "Brenk Termékek"
  item 2 " Üres 2D szimbólum"   // leading space kept
end
strings 25100
  item 1 "say \"hi\"\\"
end
)";

// Mixes hexadecimal and decimal numbers. 4294967295 is 2 to the power 32 less 1, the largest value
// that fits 32 unsigned bits. The dialog refers to the picture and the icon by these numbers.
const char* const kFixed = R"(
identifier 32500 developer 0x564C4B52 local 4294967295
picture 33001 "Banner_20x10.png"
icon 33003 "Button_8x4.png"
)";

// Nine items over the eight item kinds; radioButton comes twice, with group before and after its
// text, as the clauses may come in either order. Items 5 and 6 end exactly on the frame, 20 + 80 =
// 100 down and 100 + 100 = 200 across, which still counts as inside. Images 33001 and 33003 come
// from kFixed, so the two must be compiled together.
const char* const kDialog = R"(
dialog 31000 title "Brenk Termékkezelő" at 50 50 size 200 100
  item 1 button      at 10 70 size 50 20 text "Létrehozás"
  item 2 separator   at 0 0   size 200 100 style 2
  item 3 picture     at 0 0   size 20 10 image 33001
  item 4 iconButton  at 20 20 size 10 6 image 33003
  item 5 popUp       at 40 20 size 60 80 values 46 9 0
  item 6 listView    at 100 0 size 100 60 values 0 2 90 45 320 49
  item 7 staticText  at 40 50 size 30 10 text "Szín:"
  item 8 radioButton at 40 60 size 30 10 group 1 text " Vektoros"
  item 9 radioButton at 40 70 size 30 10 text " Bittérképes" group 1
end
)";

// GoogleTest makes a new object for each test, so each one starts with a fixture of its own and
// these two images in it.
class ResourceCompilerTest : public ::testing::Test, public ResourceCompilerFixture {
protected:
    ResourceCompilerTest() {
        AddPng("Banner_20x10.png", 20, 10);
        AddPng("Button_8x4.png", 8, 4);
    }

    // Compiles the sources and returns their errors, one string a line.
    std::string Errors(const std::vector<std::string>& texts) const {
        std::string joined;
        for (const std::string& error : Compile(texts).errors) {
            joined += error + "\n";
        }
        return joined;
    }
};

TEST_F(ResourceCompilerTest, GoodSourcesCompileIntoAnImageTheHostReads) {
    const brenk::rc::CompileResult result = Compile({kTexts, kFixed, kDialog});
    // Ends the test on errors, since a failed compile leaves the image empty and there would be
    // nothing to parse.
    ASSERT_TRUE(result.Succeeded()) << ::testing::PrintToString(result.errors);
    const rs::ResourceImage image = rs::ResourceImage::Parse(result.image);

    EXPECT_EQ(image.Strings(31666),
              (std::vector<std::string>{"Brenk Termékek", " Üres 2D szimbólum"}));
    EXPECT_EQ(image.Strings(25100), (std::vector<std::string>{"say \"hi\"\\"}));
    EXPECT_EQ(image.Identifier(32500), (rs::ModuleIdentifier{0x564C4B52, 4294967295U}));
    EXPECT_EQ(image.Find(rs::ResourceType::Picture, 33001)->size(), PngHeader(20, 10).size());
    ASSERT_TRUE(image.Find(rs::ResourceType::Icon, 33003));
    EXPECT_EQ(result.imageFiles, (std::vector<std::filesystem::path>{Images() / "Banner_20x10.png",
                                                                     Images() / "Button_8x4.png"}));

    const std::optional<rs::DialogResource> dialog = image.Dialog(31000);
    ASSERT_TRUE(dialog);
    EXPECT_EQ(dialog->title, "Brenk Termékkezelő");
    EXPECT_EQ(dialog->frame, (rs::PixelRect{50, 50, 200, 100}));
    // Items are indexed from 0 below but numbered from 1 in the source, so items[8] is item 9. A
    // wrong count ends the test before an index can run past the end.
    ASSERT_EQ(dialog->items.size(), 9U);
    const rs::DialogItemResource& button = dialog->items[0];
    EXPECT_EQ(button.kind, rs::DialogItemKind::Button);
    EXPECT_EQ(button.rect, (rs::PixelRect{10, 70, 50, 20}));
    EXPECT_EQ(button.text, "Létrehozás");
    EXPECT_EQ(dialog->items[1].style, 2);
    EXPECT_EQ(dialog->items[2].image, 33001);
    EXPECT_EQ(dialog->items[3].kind, rs::DialogItemKind::IconButton);
    // Three values were given; the other three places of the fixed array read back as 0.
    EXPECT_EQ(dialog->items[4].values, (std::array<std::int32_t, 6>{46, 9, 0, 0, 0, 0}));
    EXPECT_EQ(dialog->items[5].values, (std::array<std::int32_t, 6>{0, 2, 90, 45, 320, 49}));
    EXPECT_EQ(dialog->items[8].group, 1);
    EXPECT_EQ(dialog->items[8].text, " Bittérképes");
}

TEST_F(ResourceCompilerTest, LineMarkersNameTheAuthorsFileAndLine) {
    // What the preprocessor makes of a source that includes the ids header on its line 3.
    const std::string preprocessed =
        "# 0 \"resources/Texts.bpmres\"\n"
        "# 1 \"resources/Texts.bpmres\"\n\n\n"
        "# 1 \"resources/ResourceIds.hpp\" 1\n"
        "       \n"
        "# 4 \"resources/Texts.bpmres\" 2\n"
        "strings 31666\n"
        "  item 1 \"ok\"\n"
        "#line 40 \"elsewhere.bpmres\"\n"
        "  item 2 broken\n"
        "end\n";
    EXPECT_EQ(Errors({preprocessed}),
              "elsewhere.bpmres:40: expected the item's text in quotes, found 'broken'\n");
    // Without a marker, lines are counted from 1 under the name the fixture gave. A line that
    // merely looks like a marker is an error, not a comment.
    EXPECT_EQ(Errors({"strings 1\n  item 1 \"x\"\nend\n# junk\n"}),
              "a.bpmres:4: a '#' line that is not a line marker of the preprocessor\n");
}

struct ErrorCase {
    const char* name;
    // Named a.bpmres, b.bpmres and so on by position, which the expected text relies on.
    std::vector<std::string> sources;
    const char* expected;  // the whole error text, one line an error
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ErrorCase. Without it a parameter would be printed as raw bytes.
void PrintTo(const ErrorCase& errorCase, std::ostream* out) {
    *out << errorCase.name;
}

// Adds the parameter through WithParamInterface, because ResourceCompilerTest already derives from
// ::testing::Test and TestWithParam would bring in that base a second time.
class ResourceCompilerErrorTest : public ResourceCompilerTest,
                                  public ::testing::WithParamInterface<ErrorCase> {};

// The whole error text is compared, so a follow-up error caused by the first fault fails the case
// too. The second compile shows that a faulty source leaves no image.
TEST_P(ResourceCompilerErrorTest, NamesTheFaultAtItsLine) {
    EXPECT_EQ(Errors(GetParam().sources), GetParam().expected);
    EXPECT_TRUE(Compile(GetParam().sources).image.empty());
}

std::string Dialog(const std::string& items) {
    return "dialog 31000 title \"T\" at 0 0 size 100 50\n" + items + "end\n";
}

// Several cases show how the compiler goes on after a fault. In StringItemsOutOfOrder the first
// item 3 is reported but still takes place 2, so the second item 3 is right at place 3. In
// FaultyItemKeepsItsPlace the broken item 1 is counted, so item 2 is not reported.
// ItemOutsideTheDialog ends at 60 + 41 = 101, one pixel past the width of 100. Where a case has
// two sources, they share their definitions, so b.bpmres can clash with a.bpmres or refer to its
// images.
const ErrorCase kErrorCases[] = {
    {"UnknownStatement",
     {"string 1\n"},
     "a.bpmres:1: unknown statement 'string' (expected strings, dialog, identifier, picture or "
     "icon)\n"},
    {"ItemOutsideABlock",
     {"\n  item 1 \"x\"\n"},
     "a.bpmres:2: 'item' outside a strings or dialog block\n"},
    {"EndOutsideABlock", {"end\n"}, "a.bpmres:1: 'end' outside a strings or dialog block\n"},
    {"BlockWithoutEnd", {"strings 7\n  item 1 \"x\"\n"}, "a.bpmres:1: strings 7 has no 'end'\n"},
    {"StatementInsideABlock",
     {"strings 7\n  item 1 \"x\"\n  icon 3 \"a_1x1.png\"\nend\n"},
     "a.bpmres:3: 'icon' inside strings 7, which holds only 'item' lines and its 'end'\n"},
    {"FaultyBlockHeadReportedOnce",
     {"strings x\n  item 1 \"x\"\nend\n"},
     "a.bpmres:1: expected the resource number, found 'x'\n"},
    {"ExtraWords",
     {"strings 7 8\n  item 1 \"x\"\nend\n"},
     "a.bpmres:1: unexpected 8 at the end of the line\n"},
    {"MacroTheHeaderDoesNotDefine",
     {"strings BPM_RES_TYPO\n  item 1 \"x\"\nend\n"},
     "a.bpmres:1: expected the resource number, found 'BPM_RES_TYPO' (a name that "
     "resources/ResourceIds.hpp does not define?)\n"},
    {"NumberTooWide",
     {"strings 3000000000\n  item 1 \"x\"\nend\n"},
     "a.bpmres:1: the resource number 3000000000 is out of range (-2147483648 to 2147483647)\n"},
    {"NumberOver32Bits",
     {"identifier 1 developer 0x100000000 local 1\n"},
     "a.bpmres:1: the number 0x100000000 does not fit 32 bits\n"},
    {"NotANumber", {"strings 12ab\n"}, "a.bpmres:1: '12ab' is not a number\n"},
    {"ResourceNumberZero",
     {"strings 0\n  item 1 \"x\"\nend\n"},
     "a.bpmres:1: strings 0: resource numbers start at 1\n"},
    {"TextWithoutClosingQuote",
     {"strings 1\n  item 1 \"open\nend\n"},
     "a.bpmres:2: a text without its closing quote\n"},
    {"UnknownEscape",
     {"strings 1\n  item 1 \"a\\qb\"\nend\n"},
     "a.bpmres:2: unknown escape \\q in a text\n"},
    {"StrayCharacter", {"strings 1 ;\n"}, "a.bpmres:1: unexpected character ';'\n"},
    {"InvalidUtf8",
     {"strings 1\n  item 1 \"T\xE9rk\xE9p\"\nend\n"},
     "a.bpmres:2: the text is not valid UTF-8\n"},
    {"EmptyStrings", {"strings 5\nend\n"}, "a.bpmres:1: strings 5 has no items\n"},
    {"StringItemsOutOfOrder",
     {"strings 5\n  item 1 \"a\"\n  item 3 \"b\"\n  item 3 \"c\"\nend\n"},
     "a.bpmres:3: item 3 where item 2 comes (items are numbered 1, 2, ... in order)\n"},
    {"FaultyItemKeepsItsPlace",
     {"strings 5\n  item 1\n  item 2 \"b\"\nend\n"},
     "a.bpmres:2: expected the item's text at the end of the line\n"},
    {"DefinedTwiceAcrossFiles",
     {"strings 5\n  item 1 \"a\"\nend\n", "\nstrings 5\n  item 1 \"b\"\nend\n"},
     "b.bpmres:2: strings 5 is defined twice (first at a.bpmres:1)\n"},
    {"IdentifierTwice",
     {"identifier 9 developer 1 local 2\nidentifier 9 developer 1 local 2\n"},
     "a.bpmres:2: identifier 9 is defined twice (first at a.bpmres:1)\n"},
    {"PictureAndIconShareNumbers",
     {"picture 33001 \"Banner_20x10.png\"\nicon 33001 \"Button_8x4.png\"\n"},
     "a.bpmres:2: icon 33001 takes the number of picture 33001 (a.bpmres:1): pictures and icons "
     "share one numbering\n"},
    {"ImageNameWithoutSize",
     {"icon 3 \"Button.png\"\n"},
     "a.bpmres:1: the image file name Button.png does not end in _WIDTHxHEIGHT.png\n"},
    {"DialogWithoutItems",
     {"dialog 4 title \"T\" at 0 0 size 10 10\nend\n"},
     "a.bpmres:1: dialog 4 has no items\n"},
    {"DialogWithoutSize",
     {"dialog 4 title \"T\" at 0 0 size 0 10\n  item 1 separator at 0 0 size 0 0\nend\n"},
     "a.bpmres:1: the dialog needs a width and a height above 0\n"},
    {"DialogHeadIncomplete",
     {"dialog 4 title \"T\" at 0 0\n  item 1 separator at 0 0 size 1 1\nend\n"},
     "a.bpmres:1: expected 'size' at the end of the line\n"},
    {"DialogItemsOutOfOrder",
     {Dialog("  item 1 separator at 0 0 size 1 1\n  item 3 separator at 0 0 size 1 1\n")},
     "a.bpmres:3: item 3 where item 2 comes (items are numbered 1, 2, ... in order)\n"},
    {"FaultyDialogItemKeepsItsPlace",
     {Dialog("  item 1 separator at 0 0 sized 1 1\n  item 2 separator at 0 0 size 1 1\n")},
     "a.bpmres:2: expected 'size', found 'sized'\n"},
    {"UnknownKind",
     {Dialog("  item 1 slider at 0 0 size 1 1\n")},
     "a.bpmres:2: unknown item kind 'slider' (expected one of button, iconButton, radioButton, "
     "popUp, listView, staticText, separator, picture)\n"},
    {"UnknownClause",
     {Dialog("  item 1 separator at 0 0 size 1 1 colour 3\n")},
     "a.bpmres:2: unknown item clause 'colour' (expected text, image, group, style or values)\n"},
    {"ClauseTwice",
     {Dialog("  item 1 separator at 0 0 size 1 1 style 1 style 2\n")},
     "a.bpmres:2: 'style' given twice\n"},
    {"ButtonWithoutText",
     {Dialog("  item 1 button at 0 0 size 1 1\n")},
     "a.bpmres:2: a button needs a text\n"},
    {"SeparatorWithText",
     {Dialog("  item 1 separator at 0 0 size 1 1 text \"x\"\n")},
     "a.bpmres:2: a separator has no text\n"},
    {"IconButtonWithoutImage",
     {Dialog("  item 1 iconButton at 0 0 size 1 1\n")},
     "a.bpmres:2: an iconButton needs the number of its icon (image NUMBER)\n"},
    {"ImageOfTheWrongKind",
     {"picture 33001 \"Banner_20x10.png\"\n",
      Dialog("  item 1 iconButton at 0 0 size 1 1 image 33001\n")},
     "b.bpmres:2: image 33001 is no icon of these resources\n"},
    {"ImageNotDefined",
     {Dialog("  item 1 picture at 0 0 size 1 1 image 5\n")},
     "a.bpmres:2: image 5 is no picture of these resources\n"},
    {"ImageOnAButton",
     {"icon 3 \"Button_8x4.png\"\n",
      Dialog("  item 1 button at 0 0 size 1 1 text \"x\" image 3\n")},
     "b.bpmres:2: a button shows no picture or icon\n"},
    {"RadioWithoutGroup",
     {Dialog("  item 1 radioButton at 0 0 size 1 1 text \"x\"\n")},
     "a.bpmres:2: a radioButton needs a radio group from 1 (group NUMBER)\n"},
    {"GroupOnAStaticText",
     {Dialog("  item 1 staticText at 0 0 size 1 1 text \"x\" group 1\n")},
     "a.bpmres:2: a staticText belongs to no radio group\n"},
    {"StyleOnAButton",
     {Dialog("  item 1 button at 0 0 size 1 1 text \"x\" style 1\n")},
     "a.bpmres:2: a button has no style\n"},
    {"PopUpWithTwoValues",
     {Dialog("  item 1 popUp at 0 0 size 1 1 values 46 9\n")},
     "a.bpmres:2: a popUp takes 3 further values, not 2\n"},
    {"ListViewWithoutValues",
     {Dialog("  item 1 listView at 0 0 size 1 1\n")},
     "a.bpmres:2: a listView takes 6 further values, not 0\n"},
    {"ValuesWithoutNumbers",
     {Dialog("  item 1 popUp at 0 0 size 1 1 values\n")},
     "a.bpmres:2: 'values' without a number\n"},
    {"SevenValues",
     {Dialog("  item 1 listView at 0 0 size 1 1 values 1 2 3 4 5 6 7\n")},
     "a.bpmres:2: more than 6 values\n"},
    {"NegativeSize",
     {Dialog("  item 1 separator at 0 0 size -1 1\n")},
     "a.bpmres:2: an item's width and height cannot be negative\n"},
    {"ItemOutsideTheDialog",
     {Dialog("  item 1 separator at 60 0 size 41 1\n")},
     "a.bpmres:2: the item reaches outside the dialog's 100 x 50 pixels\n"},
    {"SeveralFaultsAllReported",
     {"strings 1\n  item 2 \"a\"\nend\nstrings 1\n  item 1 \"b\"\nend\n"},
     "a.bpmres:2: item 2 where item 1 comes (items are numbered 1, 2, ... in order)\n"
     "a.bpmres:4: strings 1 is defined twice (first at a.bpmres:1)\n"},
};

INSTANTIATE_TEST_SUITE_P(Sources, ResourceCompilerErrorTest, ::testing::ValuesIn(kErrorCases),
                         [](const ::testing::TestParamInfo<ErrorCase>& info) {
                             // GoogleTest puts this into the test's name, so it must be unique in
                             // the table and made of letters, digits and underscores.
                             return std::string(info.param.name);
                         });

TEST_F(ResourceCompilerTest, ImageFilesMustBeReadablePngsOfTheirNamedSize) {
    // 37 characters, more than the 29 bytes of a header from PngHeader, so what is wrong with this
    // file is its content and not its length.
    Images().Write("Text_8x4.png", "not a picture at all, but long enough");
    AddPng("Wrong_8x4.png", 8, 5);
    const std::string text =
        Errors({"icon 1 \"Missing_8x4.png\"\n"
                "icon 2 \"Text_8x4.png\"\n"
                "icon 3 \"Wrong_8x4.png\"\n"});
    // Taken with forward slashes on every platform, since the expected messages put one between
    // folder and file name.
    const std::string folder = Images().Path().generic_string();
    // Matched up to the colon; the reason that follows it is not compared.
    EXPECT_NE(text.find("a.bpmres:1: cannot read the image file " + folder + "/Missing_8x4.png: "),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("a.bpmres:2: the image file " + folder + "/Text_8x4.png is not a PNG file\n"),
        std::string::npos)
        << text;
    EXPECT_NE(text.find("a.bpmres:3: the image file " + folder +
                        "/Wrong_8x4.png is 8 x 5 pixels, its name says 8 x 4\n"),
              std::string::npos)
        << text;
}

TEST(CppSourceTest, DefinesTheFunctionOverTheImagesBytes) {
    const std::vector<std::byte> image{std::byte{0x42}, std::byte{0x00}, std::byte{0xFF}};
    // The qualified name is split: what stands before the last :: becomes the namespace, the rest
    // the function. Bytes come out as two-digit lower-case hexadecimal, so 0xFF is written 0xff,
    // in an array whose size is that of the image, here 3.
    const std::string source = brenk::rc::CppSource(image, "brenk::resources::CompiledImage",
                                                    "resources/CompiledResources.hpp");
    EXPECT_NE(source.find("#include \"resources/CompiledResources.hpp\""), std::string::npos);
    EXPECT_NE(source.find("namespace brenk::resources {"), std::string::npos);
    EXPECT_NE(source.find("kImage[3] = {\n    0x42, 0x00, 0xff,\n};"), std::string::npos) << source;
    EXPECT_NE(source.find("std::span<const std::byte> CompiledImage()"), std::string::npos);
    // A name without :: puts the function in the global namespace, so no namespace of that name
    // may appear.
    const std::string global = brenk::rc::CppSource(image, "Image", "Image.hpp");
    EXPECT_EQ(global.find("namespace Image"), std::string::npos);
    EXPECT_NE(global.find("std::span<const std::byte> Image()"), std::string::npos);
}

}  // namespace
}  // namespace bpm::testing
