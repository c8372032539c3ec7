/*
 * Fixes the exact text that attributes write to a stream. Attributes are filled in by hand,
 * without XML, and printed through a reference to their base class, so the output also shows that
 * printing follows the actual type. The expected texts are put together from shared pieces: name
 * and guid come first for each kind, followed by the lines of that kind. Fields that are set but
 * missing from the expected text are deliberately not printed.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "attributes/ImageFillAttribute.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"
#include "attributes/SymbolFillAttribute.hpp"
#include "attributes/VectorFillAttribute.hpp"
#include "support/TextConversion.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;

// The line expected from attributes whose guid the tests leave untouched.
const std::string kNilGuidLine = "Guid: 00000000-0000-0000-0000-000000000000\n";

std::string Printed(const Attribute& attribute) {
    std::ostringstream stream;
    stream << attribute;
    return stream.str();
}

// Fills the values common to the fill kinds. The pattern bytes include 0x00 and 0x0A, which must
// keep their leading zeros when printed.
template <class Fill>
std::shared_ptr<Fill> MakeFill(const char* name) {
    auto fill = std::make_shared<Fill>();
    fill->name = ToWide(name);
    fill->pattern = {0xFF, 0x00, 0x0A, 0xB0, 0x12, 0x34, 0xCD, 0xEF};
    fill->spacingX = 1;
    fill->spacingY = 1.5;
    fill->angle = 0.5;
    fill->c1 = {1, 0};
    fill->c2 = {0, 1.25};
    return fill;
}

// Belongs to the values in MakeFill and has to change with them. The bytes appear in array order
// as two upper-case digits each, so 0x0A, 0xB0 becomes "0AB0". The c1 and c2 lines are not
// included because vector fills label and break them differently.
const std::string kFillPart =
    "Pattern: FF000AB01234CDEF\nSpacing X: 1\nSpacing Y: 1.5\nAngle: 0.5\n";

TEST(AttributePrint, GuidInItsLowerCaseTextForm) {
    CompositeAttribute composite;
    composite.name = ToWide("Fal 30");
    // Bytes A0 to AF make each position recognisable: the groups take 4, 2, 2, 2 and 6 bytes in
    // storage order, without swapping. The letters also prove the lower case, in contrast to the
    // fill pattern.
    for (std::size_t i = 0; i < composite.guid.size(); ++i) {
        composite.guid.data[i] = static_cast<std::uint8_t>(0xA0 + i);
    }
    EXPECT_EQ(Printed(composite), "Name: Fal 30\nGuid: a0a1a2a3-a4a5-a6a7-a8a9-aaabacadaeaf\n");
}

TEST(AttributePrint, CompositePrintsOnlyTheCommonLines) {
    CompositeAttribute composite;
    composite.name = ToWide("Fal");
    // Flags, thickness, skins and line components are set only to show that none of them reaches
    // the output.
    composite.flags = 9;
    composite.totalThickness = 0.3;
    composite.skins.resize(2);
    composite.lineComponents.resize(3);
    EXPECT_EQ(Printed(composite), "Name: Fal\n" + kNilGuidLine);
}

TEST(AttributePrint, SymbolFill) {
    auto fill = MakeFill<SymbolFillAttribute>("Tégla");
    // Each entry is a begin point and an end point, and gets a line of its own in the output.
    fill->lines = {{{0, 0}, {1, 1}}, {{0.5, -2}, {3, 4}}};
    EXPECT_EQ(Printed(*fill), "Name: Tégla\n" + kNilGuidLine + kFillPart +
                                  "c1: (1,0) c2: (0,1.25)\nLines: \n"
                                  "[LS:(0,0)->(1,1)]\n[LS:(0.5,-2)->(3,4)]\n");
}

TEST(AttributePrint, ImageFill) {
    auto fill = MakeFill<ImageFillAttribute>("Kép");
    fill->textureName = ToWide("tégla.png");
    fill->textureStatus = 3;
    fill->textureSizeX = 2;
    fill->textureSizeY = 4;
    fill->textureRotation = 0.125;
    EXPECT_EQ(Printed(*fill), "Name: Kép\n" + kNilGuidLine + kFillPart +
                                  "c1: (1,0) c2: (0,1.25)\nTexture data below\n"
                                  "[name=tégla.png, status=3, sizeXY=(2,4), angle=0.125]\n");
}

// Dash and gap lengths of one line, with the text they are expected to add before the closing
// bracket.
struct VectorLineCase {
    const char* description;
    std::vector<double> dashes;
    std::vector<double> gaps;
    const char* printedParts;
};

void PrintTo(const VectorLineCase& c, std::ostream* os) {
    *os << c.description;
}

class VectorFillPrint : public ::testing::TestWithParam<VectorLineCase> {};

// Dashes and gaps are printed alternately, and only if both lists have the same length. With
// dashes {1, 3} and gaps {2} nothing is printed, not even the complete first pair.
TEST_P(VectorFillPrint, ListsDashesOnlyWhenEachHasItsGap) {
    auto fill = MakeFill<VectorFillAttribute>("V");
    VectorFillLine line;
    line.frequency = 2;
    line.angle = 45;
    line.offsetLine = 0.5;
    line.offset = {1, 2};
    line.dashes = GetParam().dashes;
    line.gaps = GetParam().gaps;
    fill->lines = {line};
    EXPECT_EQ(Printed(*fill), "Name: V\n" + kNilGuidLine + kFillPart +
                                  "C1: (1,0)\nC2: (0,1.25)\nLines: \n"
                                  "[Freq=2  Angle=45  OffsetLine=0.5  Offset=(1;2)" +
                                  GetParam().printedParts + "]\n");
}

// Solid has two empty lists: their lengths agree, but there is nothing to list, so the text is the
// same as for unequal lengths.
INSTANTIATE_TEST_SUITE_P(
    Lines, VectorFillPrint,
    ::testing::Values(VectorLineCase{"Pairs", {1, 3}, {2, 4}, " Dash=1 Gap=2 Dash=3 Gap=4"},
                      VectorLineCase{"Solid", {}, {}, ""},
                      VectorLineCase{"MoreDashes", {1, 3}, {2}, ""},
                      VectorLineCase{"MoreGaps", {1}, {2, 4}, ""}),
    [](const ::testing::TestParamInfo<VectorLineCase>& info) { return info.param.description; });

// The "Lines: " heading, with its trailing blank, stays even if no line follows.
TEST(AttributePrint, VectorFillWithoutLines) {
    auto fill = MakeFill<VectorFillAttribute>("V");
    EXPECT_EQ(Printed(*fill),
              "Name: V\n" + kNilGuidLine + kFillPart + "C1: (1,0)\nC2: (0,1.25)\nLines: \n");
}

// The values differ from field to field, so two fields swapped in the output would show. The fill
// is left null for the caller to set, and the material type 99 appears in no expected text.
std::shared_ptr<SurfaceMaterialAttribute> MakeSurface() {
    auto material = std::make_shared<SurfaceMaterialAttribute>();
    material->name = ToWide("Vakolat");
    material->materialType = 99;
    material->ambientReflection = 10;
    material->diffuseReflection = 20;
    material->specularReflection = 30;
    material->transparency = 40;
    material->shine = 50;
    material->transparencyAttenuation = 60;
    material->emissionAttenuation = 70;
    material->surfaceColor = {1, 0.5, 0};
    material->specularColor = {0, 1, 0};
    material->emissionColor = {0, 0, 0.25};
    material->fillColor = 5;
    material->textureStatus = 6;
    material->textureSizeX = 1.5;
    material->textureSizeY = 2.5;
    material->textureRotation = 0.25;
    material->textureName = ToWide("wood");
    return material;
}

// The emission colour is printed before the specular one, which is not the order in which
// MakeSurface sets them.
const std::string kSurfaceColours =
    "SurfaceColor RGB: (1,0.5,0)\nEmissionColor RGB: (0,0,0.25)\nSpecularColor RGB: (0,1,0)\n"
    "Reflections (ambient, diffuse, specular): [10,20,30]\nTransparency: 40\nShine: 50\n"
    "Attenuations (transparency, emission): [60,70]\n";
// Kept apart from the colours because the optional "Fillname" line goes between the two pieces.
const std::string kSurfaceTexture =
    "FillColorIndex: 5\nTexture data below:\n"
    "[name=wood, status=6, sizeXY=(1.5,2.5), angle=0.25]\n";

TEST(AttributePrint, SurfaceMaterialNamesItsFill) {
    auto material = MakeSurface();
    material->fill = MakeFill<VectorFillAttribute>("Sraff");
    EXPECT_EQ(Printed(*material), "Name: Vakolat\n" + kNilGuidLine + kSurfaceColours +
                                      "Fillname: Sraff\n" + kSurfaceTexture);
}

// Without a fill the whole line disappears, rather than showing an empty name.
TEST(AttributePrint, SurfaceMaterialWithoutFillSkipsTheFillName) {
    EXPECT_EQ(Printed(*MakeSurface()),
              "Name: Vakolat\n" + kNilGuidLine + kSurfaceColours + kSurfaceTexture);
}

TEST(AttributePrint, BuildingMaterial) {
    BuildingMaterialAttribute material;
    material.name = ToWide("Tégla");
    material.id = ToWide("B-1");
    material.manufacturer = ToWide("Brenk");
    material.description = ToWide("Égetett agyag");
    material.connectionPriority = 7;
    // Set to show that the density is not part of the printed text.
    material.density = 1800;
    EXPECT_EQ(Printed(material), "Name: Tégla\n" + kNilGuidLine +
                                     "ID: B-1\nManufacturer: Brenk\nDescription: Égetett agyag\n"
                                     "ConnectionPriority: 7\n");
}

}  // namespace
}  // namespace bpm::testing
