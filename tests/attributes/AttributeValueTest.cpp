/*
 * Each test here builds a small attribute file as text, loads it through Load and compares the
 * objects in the resulting database with the values that went in. The builders supply valid
 * defaults, Replace swaps in the few values a test is about, and the assertions then spell out
 * both the changed values and the defaults. Apart from fills, surfaces, building materials and
 * composites, the tests pin down how odd input is treated: unpaired dash lengths, out-of-range
 * colours, inexact booleans and numbers that do not fit. No state is shared between tests, so they
 * can run in any order.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "attributes/AttributeDatabase.hpp"
#include "attributes/ImageFillAttribute.hpp"
#include "attributes/SymbolFillAttribute.hpp"
#include "attributes/VectorFillAttribute.hpp"
#include "support/TextConversion.hpp"
#include "tests/attributes/AttributeXml.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;

using namespace attribute_xml;

TEST(AttributeValues, ReadsEveryValueOfAFillKind) {
    // Both Replace calls depend on the exact text the Fill builder writes. Replace throws when
    // that text is absent, so a change to the builder stops this test instead of letting it run on
    // the defaults.
    const std::string symbol = Replace(
        Replace(SymbolFill(3, "Tégla 45°",
                           "<SymbolFillData><SFLine><BeginCoord><X>0</X><Y>0.5</Y></BeginCoord>"
                           "<EndCoord><X>1</X><Y>2</Y></EndCoord></SFLine></SymbolFillData>"
                           "<SymbolFillData><SFLine><BeginCoord><X>3</X><Y>4</Y></BeginCoord>"
                           "<EndCoord><X>5</X><Y>6</Y></EndCoord></SFLine></SymbolFillData>"),
                "<Angle>0</Angle><XSpace>1</XSpace><YSpace>1</YSpace>",
                "<Angle>0.75</Angle><XSpace>2.5</XSpace><YSpace>-3</YSpace>"
                "<Flags>DrawingFill|SectionFill</Flags>"),
        "<Pattern>FF00FF00FF00FF00</Pattern>", "<Pattern>0123456789abcdef</Pattern>");
    // The symbol fill is written before the image fill, and the assertions below rely on Fills()
    // keeping that order: index 0 is the symbol fill, index 1 the image fill.
    const AttributeDatabase database = Load(File(Group("Fill Types", symbol + ImageFill(4, "K"))));

    ASSERT_EQ(database.Fills().size(), 2u);
    // The list holds fills of several kinds, so the kind is checked with a cast. A fill of another
    // kind gives null, and the ASSERT ends the test before the pointer is used.
    const auto fill = std::dynamic_pointer_cast<SymbolFillAttribute>(database.Fills()[0]);
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->name, ToWide("Tégla 45°"));
    // The sixteen hex digits are read in pairs, from left to right and in lower case too: "01"
    // becomes 0x01 and "ef" becomes 0xEF.
    EXPECT_EQ(fill->pattern, (FillPattern{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF}));
    // Exact comparison is fine for 0.75, 2.5 and -3, because a double holds each of them without
    // rounding.
    EXPECT_EQ(fill->angle, 0.75);
    EXPECT_EQ(fill->spacingX, 2.5);
    EXPECT_EQ(fill->spacingY, -3);
    // The two names joined by '|' are combined into one number, here 6.
    EXPECT_EQ(fill->flags, 6);
    EXPECT_EQ(fill->c1, glm::dvec2(1, 0));
    EXPECT_EQ(fill->c2, glm::dvec2(0, 1));
    // Each SymbolFillData element holds one line, and both end up in the same list in file order.
    EXPECT_EQ(fill->lines, (std::vector<SymbolFillLine>{{{0, 0.5}, {1, 2}}, {{3, 4}, {5, 6}}}));

    const auto image = std::dynamic_pointer_cast<ImageFillAttribute>(database.Fills()[1]);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->flags, 0);  // no Flags child
    EXPECT_EQ(image->textureName, L"tex.png");
    EXPECT_EQ(image->textureStatus, 3);
    EXPECT_EQ(image->textureSizeX, 2);
    EXPECT_EQ(image->textureSizeY, 4);
    EXPECT_EQ(image->textureRotation, 0.5);
    EXPECT_TRUE(image->guid.is_nil());
}

TEST(AttributeValues, PairsLinePartLengthsIntoDashesAndGaps) {
    // The lengths alternate between dash and gap: 1, 2, 3, 4 gives the dashes 1 and 3 and the gaps
    // 2 and 4. The second line has no lengths at all, which is valid and must leave both lists
    // empty without a message.
    const AttributeDatabase database = Load(File(Group(
        "Fill Types", VectorFill(1, "V",
                                 "<VectorFillData>" + OffsetedLine(Parts({"1", "2", "3", "4"})) +
                                     OffsetedLine("") + "</VectorFillData>"))));

    const auto fill = std::dynamic_pointer_cast<VectorFillAttribute>(database.Fills().at(0));
    ASSERT_TRUE(fill);
    ASSERT_EQ(fill->lines.size(), 2u);
    const VectorFillLine& line = fill->lines[0];
    EXPECT_EQ(line.frequency, 2);
    EXPECT_EQ(line.angle, 45);
    EXPECT_EQ(line.offsetLine, 0.5);
    EXPECT_EQ(line.offset, glm::dvec2(1, 2));
    EXPECT_EQ(line.dashes, (std::vector<double>{1, 3}));
    EXPECT_EQ(line.gaps, (std::vector<double>{2, 4}));
    EXPECT_TRUE(fill->lines[1].dashes.empty());
    EXPECT_TRUE(fill->lines[1].gaps.empty());
    // With nothing to report the text is still a single newline. This is why the next test expects
    // one more newline after its two messages.
    EXPECT_EQ(database.ErrorText(), "\n");
}

TEST(AttributeValues, DropsAnUnpairedLinePartLengthWithOneLinePerLine) {
    // Lengths are kept only as whole pairs. Of 1, 2, 3 the pair (1, 2) stays and 3 is dropped; the
    // lone 5 leaves its line with no dash and no gap, though the line itself is kept.
    const AttributeDatabase database = Load(File(
        Group("Fill Types", VectorFill(1, "Tégla",
                                       "<VectorFillData>" + OffsetedLine(Parts({"1", "2", "3"})) +
                                           OffsetedLine(Parts({"5"})) + "</VectorFillData>"))));

    const auto fill = std::dynamic_pointer_cast<VectorFillAttribute>(database.Fills().at(0));
    ASSERT_TRUE(fill);
    ASSERT_EQ(fill->lines.size(), 2u);
    EXPECT_EQ(fill->lines[0].dashes, (std::vector<double>{1}));
    EXPECT_EQ(fill->lines[0].gaps, (std::vector<double>{2}));
    EXPECT_TRUE(fill->lines[1].dashes.empty());
    EXPECT_TRUE(fill->lines[1].gaps.empty());
    // Both lines belong to the same fill, yet each reports its own dropped length, so the same
    // message appears twice. The messages name the fill in UTF-8, as the file did.
    EXPECT_EQ(database.ErrorText(),
              "Unpaired LinePartLen ignored in fill Tégla\n"
              "Unpaired LinePartLen ignored in fill Tégla\n\n");
}

TEST(AttributeValues, ReadsEverySurfaceValueAndKeepsColoursUnclamped) {
    // The text to replace includes the SurfaceColor tag, so the specular and emission colours keep
    // the builder's values. The two Name children go in as the builder's extra content, directly
    // under Material.
    const std::string material = Replace(
        Material(1, "Vakolat", 0, "<Name>A</Name><Name>Bükk</Name>"),
        "<SurfaceColor><Red>65535</Red><Green>0</Green><Blue>0</Blue></SurfaceColor>",
        "<SurfaceColor><Red>131070</Red><Green>32768</Green><Blue>-65535</Blue></SurfaceColor>");
    const AttributeDatabase database = Load(File(Group("Surfaces", material)));

    ASSERT_EQ(database.SurfaceMaterials().size(), 1u);
    const SurfaceMaterialAttribute& m = *database.SurfaceMaterials()[0];
    EXPECT_EQ(m.materialType, 1);
    EXPECT_EQ(m.ambientReflection, 10);
    EXPECT_EQ(m.diffuseReflection, 20);
    EXPECT_EQ(m.specularReflection, 30);
    EXPECT_EQ(m.transparency, 40);
    EXPECT_EQ(m.shine, 50);
    EXPECT_EQ(m.transparencyAttenuation, 60);
    EXPECT_EQ(m.emissionAttenuation, 70);
    // A colour part is the file's number divided by 65535, with no clamping to 0 through 1: 131070
    // gives 2.0 and -65535 gives -1.0. The green part, 32768 / 65535, is about 0.500008 and has no
    // exact double, hence the tolerance.
    EXPECT_EQ(m.surfaceColor.red, 2.0);
    EXPECT_NEAR(m.surfaceColor.green, 0.500008, 1e-6);
    EXPECT_EQ(m.surfaceColor.blue, -1.0);
    EXPECT_EQ(m.specularColor, (ColorRGB{0, 1, 0}));
    EXPECT_EQ(m.emissionColor, (ColorRGB{0, 0, 1}));
    // The material was built with fill index 0 and the file holds no fills, so the pointer stays
    // null.
    EXPECT_EQ(m.fill, nullptr);
    EXPECT_EQ(m.fillColor, 5);
    EXPECT_EQ(m.textureStatus, 6);
    EXPECT_EQ(m.textureSizeX, 1.5);
    EXPECT_EQ(m.textureSizeY, 2.5);
    EXPECT_EQ(m.textureRotation, 0.25);
    EXPECT_EQ(m.textureName, ToWide("Bükk"));  // the last Name child
}

TEST(AttributeValues, SurfaceWithoutNameChildHasNoTextureName) {
    // A Name deeper down is not a Name child of the Material.
    const std::string material =
        Replace(Material(1, "M", 0), "<Type>1</Type>", "<Type>1</Type><Name>deep</Name>");
    const AttributeDatabase database = Load(File(Group("Surfaces", material)));
    EXPECT_TRUE(database.SurfaceMaterials().at(0)->textureName.empty());
}

TEST(AttributeValues, BuildingMaterialOptionalValuesDefault) {
    const AttributeDatabase database =
        Load(File(Group("Building Materials", BuildingMaterial(1, "Tégla", 0, 0))));
    const BuildingMaterialAttribute& m = *database.BuildingMaterials().at(0);
    // The builder forms the ID from the name plus "-ID"; the test therefore shows that the ID
    // child is read, and not the Name attribute.
    EXPECT_EQ(m.id, ToWide("Tégla-ID"));
    EXPECT_TRUE(m.manufacturer.empty());
    EXPECT_TRUE(m.description.empty());
    EXPECT_EQ(m.connectionPriority, 7);
    EXPECT_EQ(m.cutFillPen, 3);
    EXPECT_EQ(m.cutFillBackgroundPen, 4);
    // An absent CutFillOrientation gives 0, the same number that BuildingMaterialProjectOrigin
    // gives in the next test.
    EXPECT_EQ(m.cutFillOrientation, 0);
    EXPECT_EQ(m.thermalConductivity, 0.5);
    EXPECT_EQ(m.density, 1800);
    EXPECT_EQ(m.heatCapacity, 840);
    EXPECT_EQ(m.embodiedEnergy, 0);
    EXPECT_EQ(m.embodiedCarbon, 0);
    EXPECT_FALSE(m.showUncutLines);
    EXPECT_FALSE(m.collisionDetection);
}

TEST(AttributeValues, BuildingMaterialOptionalValuesPresent) {
    const AttributeDatabase database = Load(File(Group(
        "Building Materials",
        BuildingMaterial(1, "B", 0, 0,
                         "<ManuFacturer>Brenk Kft.</ManuFacturer><Description>Égetett</Description>"
                         "<CutFillOrientation>BuildingMaterialProjectOrigin</CutFillOrientation>"
                         "<EmbodiedEnergy>1.5</EmbodiedEnergy><EmbodiedCarbon>2.5</EmbodiedCarbon>"
                         "<ShowUncutLines>true</ShowUncutLines>"
                         "<CollisionDetection>true</CollisionDetection>"))));
    const BuildingMaterialAttribute& m = *database.BuildingMaterials().at(0);
    EXPECT_EQ(m.manufacturer, ToWide("Brenk Kft."));
    EXPECT_EQ(m.description, ToWide("Égetett"));
    EXPECT_EQ(m.cutFillOrientation, 0);
    EXPECT_EQ(m.embodiedEnergy, 1.5);
    EXPECT_EQ(m.embodiedCarbon, 2.5);
    EXPECT_TRUE(m.showUncutLines);
    EXPECT_TRUE(m.collisionDetection);
}

// One text for a boolean element and the value it must be read as.
struct BooleanCase {
    const char* text;
    bool value;
};

// GoogleTest finds this overload by argument-dependent lookup when it prints a parameter. The
// quotes make a leading space or an empty text visible in the output.
void PrintTo(const BooleanCase& c, std::ostream* os) {
    *os << '"' << c.text << '"';
}

class BuildingMaterialBoolean : public ::testing::TestWithParam<BooleanCase> {};

// Both boolean elements get the same text, so one case covers both fields. Only "true" itself
// counts: other letter cases, a leading space and "1" all give false.
TEST_P(BuildingMaterialBoolean, IsTrueOnlyForTheExactLowerCaseText) {
    const std::string text = GetParam().text;
    const AttributeDatabase database = Load(File(
        Group("Building Materials",
              BuildingMaterial(1, "B", 0, 0,
                               "<ShowUncutLines>" + text + "</ShowUncutLines><CollisionDetection>" +
                                   text + "</CollisionDetection>"))));
    EXPECT_EQ(database.BuildingMaterials().at(0)->showUncutLines, GetParam().value);
    EXPECT_EQ(database.BuildingMaterials().at(0)->collisionDetection, GetParam().value);
}

INSTANTIATE_TEST_SUITE_P(Texts, BuildingMaterialBoolean,
                         ::testing::Values(BooleanCase{"true", true}, BooleanCase{"True", false},
                                           BooleanCase{"TRUE", false}, BooleanCase{" true", false},
                                           BooleanCase{"1", false}, BooleanCase{"", false}));

TEST(AttributeValues, ReadsCompositesWithTheirSkinsAndLines) {
    // The four skins differ only in their FlagBits: the builder's default SkinIsCore, then
    // SkinIsFinish, then both names joined, then no FlagBits child at all.
    const std::string composite =
        Composite(1, "Fal",
                  "<Flags>CompositeWall|CompositeShell</Flags>" + Skin(1) +
                      Skin(1, "<FlagBits>SkinIsFinish</FlagBits>") +
                      Skin(1, "<FlagBits>SkinIsCore|SkinIsFinish</FlagBits>") + Skin(1, "") +
                      "<SkinFaceLine><LineType>1</LineType><Pen>2</Pen></SkinFaceLine>"
                      "<SkinFaceLine><LineType>3</LineType><Pen>4</Pen></SkinFaceLine>");
    const AttributeDatabase database = Load(File(Group("Composite Structures", composite)));

    const CompositeAttribute& c = *database.Composites().at(0);
    // The composite's own flags are combined across '|': the two names together give 9.
    EXPECT_EQ(c.flags, 9);
    EXPECT_EQ(c.totalThickness, 0.3);
    ASSERT_EQ(c.Skins().size(), 4u);
    EXPECT_EQ(c.Skins()[0].endFacePen, 2);
    EXPECT_EQ(c.Skins()[0].thickness, 0.1);
    // The flags are gathered into one vector so that a failure shows all four skins at once.
    std::vector<std::int32_t> flags;
    for (const CompositeSkin& skin : c.Skins()) {
        flags.push_back(skin.flags);
    }
    // SkinIsCore alone gives 2 and SkinIsFinish alone 32, but the two joined by '|' give 0 and not
    // 34. Unlike the composite's Flags, a joined FlagBits text yields no flag.
    EXPECT_EQ(flags, (std::vector<std::int32_t>{2, 32, 0, 0}));
    // Two lines for four skins is incomplete, but loads.
    EXPECT_EQ(c.LineComponents(), (std::vector<CompositeLineComponent>{{1, 2}, {3, 4}}));
}

// Two number texts and the values expected from them. The priority is a 32-bit field and the pen a
// 16-bit one, so the same text can fit the first and not the second.
struct NumberCase {
    const char* description;
    const char* connPriority;
    const char* cutFillPen;
    std::int32_t priority;
    std::int16_t pen;
};

void PrintTo(const NumberCase& c, std::ostream* os) {
    *os << c.description;
}

class NumberTexts : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberTexts, GiveZeroWhenTheyAreNoNumberOrDoNotFit) {
    // The searched text ends with the '<' of the closing tag, so exactly the value 7 is swapped
    // and the element stays well formed; the pen below is handled the same way.
    std::string material = Replace(BuildingMaterial(1, "B", 0, 0), "<ConnPriority>7<",
                                   std::string("<ConnPriority>") + GetParam().connPriority + "<");
    material = Replace(material, "<CutFillPen>3<",
                       std::string("<CutFillPen>") + GetParam().cutFillPen + "<");
    const AttributeDatabase database = Load(File(Group("Building Materials", material)));
    EXPECT_EQ(database.BuildingMaterials().at(0)->connectionPriority, GetParam().priority);
    EXPECT_EQ(database.BuildingMaterials().at(0)->cutFillPen, GetParam().pen);
}

// Leading spaces are skipped and reading stops at the first character that does not belong to a
// whole number: " 12abc" gives 12 and "5.9" gives 5. A value beyond the field's range gives 0 and
// is neither clamped nor wrapped, so 32768 becomes 0 for the 16-bit pen. The lowest priority is
// written as -2147483647 - 1 because the literal 2147483648 does not fit an int. The descriptions
// serve as test names, so they must be unique and contain only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Texts, NumberTexts,
    ::testing::Values(NumberCase{"Plain", "-12", "32767", -12, 32767},
                      NumberCase{"Prefix", " 12abc", "5.9", 12, 5},
                      NumberCase{"NoNumber", "abc", "", 0, 0},
                      NumberCase{"RangeTop", "2147483647", "32767", 2147483647, 32767},
                      NumberCase{"RangeBottom", "-2147483648", "-32768", -2147483647 - 1, -32768},
                      NumberCase{"TooLarge", "2147483648", "32768", 0, 0},
                      NumberCase{"TooSmall", "-2147483649", "-32769", 0, 0},
                      NumberCase{"TooLargeForLong", "99999999999999999999", "-32769", 0, 0}),
    [](const ::testing::TestParamInfo<NumberCase>& info) { return info.param.description; });

}  // namespace
}  // namespace bpm::testing
