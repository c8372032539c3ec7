/*
 * Checks that the values of an attribute arrive in the record and lists the simulated host stores
 * for it. Each import test builds an attribute, imports it through the fixture's context and reads
 * the stored copy back by type and name. The tests with references also check the order of the
 * create calls, since a record can only hold the index of an attribute that already exists. The
 * last test bypasses the import and compares the memory of freshly built resources byte by byte.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <new>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "attribute_creation/CompositeResource.hpp"
#include "attribute_creation/ImageFillResource.hpp"
#include "attribute_creation/SurfaceMaterialResource.hpp"
#include "platform/host/FixedText.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/ZeroFilled.hpp"
#include "tests/attribute_creation/ImportFixture.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;
using namespace valkor::ac::interop;

using platform::AttributeType;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::Pair;

// Accepts lists of different lengths on purpose: a line whose dashes and gaps do not pair up is
// one of the cases tested. The remaining fields keep their defaults.
VectorFillLine Line(std::vector<double> dashes, std::vector<double> gaps) {
    VectorFillLine line;
    line.dashes = std::move(dashes);
    line.gaps = std::move(gaps);
    return line;
}

// A case gives the fill lines and the two flat lists expected from them. partCount counts dashes
// and gaps separately, so two pairs make 4 parts, and partOffset counts in the same unit from the
// start of the line-part list.
struct VectorFillCase {
    const char* name;
    std::vector<VectorFillLine> lines;
    std::vector<std::pair<int, int>> partCountAndOffset;  // per fill-line entry
    std::vector<std::pair<double, double>> dashAndGap;    // the line-part list
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case name; without it
// a failure would show the struct as raw bytes.
void PrintTo(const VectorFillCase& c, std::ostream* out) {
    *out << c.name;
}

class VectorFillParts : public ImportTest, public ::testing::WithParamInterface<VectorFillCase> {};

TEST_P(VectorFillParts, EachPairedLineIndexesItsFirstDash) {
    const VectorFillCase& example = GetParam();
    auto fill = Named<VectorFillAttribute>(L"Vonalas");
    fill->lines = example.lines;

    context.Import(fill);

    const platform::StoredAttribute* stored = Stored(AttributeType::Fill, L"Vonalas");
    // The checks below dereference the pointer, so a missing fill has to end the test here.
    ASSERT_NE(stored, nullptr);
    // Lines without parts are counted too, so the entries stay in step with the lines of the
    // attribute.
    EXPECT_EQ(stored->record.fill.lineCount, static_cast<std::int32_t>(example.lines.size()));
    // The entries are turned into pairs because those can be compared and printed as whole lists,
    // which the host's structs need not support.
    std::vector<std::pair<int, int>> parts;
    for (const API_FillLineEntry& entry : stored->fillLines) {
        parts.emplace_back(entry.partCount, entry.partOffset);
    }
    EXPECT_EQ(parts, example.partCountAndOffset);
    std::vector<std::pair<double, double>> lengths;
    for (const API_LinePartLength& length : stored->linePartLengths) {
        lengths.emplace_back(length.dash, length.gap);
    }
    // The lengths are compared exactly, which holds because they are copied and not computed.
    EXPECT_EQ(lengths, example.dashAndGap);
}

// In UnpairedLineInBetweenAddsNoParts the first line gives parts 0 and 1. The second has two
// dashes but one gap, so it gets count 0 and offset 0 and adds nothing to the list. The third
// therefore starts at offset 2 with 2 * 2 = 4 parts. An unpaired line has offset 0 even when parts
// precede it, as the first case shows after its 4 parts.
INSTANTIATE_TEST_SUITE_P(
    Cases, VectorFillParts,
    ::testing::Values(
        VectorFillCase{"TwoPairsThenAnUnpairedDash",
                       {Line({0.1, 0.2}, {0.3, 0.4}), Line({0.5}, {})},
                       {{4, 0}, {0, 0}},
                       {{0.1, 0.3}, {0.2, 0.4}}},
        VectorFillCase{
            "SolidLineFirst", {Line({}, {}), Line({1.0}, {2.0})}, {{0, 0}, {2, 0}}, {{1.0, 2.0}}},
        VectorFillCase{"UnpairedLineInBetweenAddsNoParts",
                       {Line({1.0}, {2.0}), Line({3.0, 4.0}, {5.0}), Line({6.0, 7.0}, {8.0, 9.0})},
                       {{2, 0}, {0, 0}, {4, 2}},
                       {{1.0, 2.0}, {6.0, 8.0}, {7.0, 9.0}}},
        VectorFillCase{"NoLines", {}, {}, {}}),
    [](const ::testing::TestParamInfo<VectorFillCase>& info) { return info.param.name; });

using RecordFilling = ImportTest;

// Gives a fill the values of the common fill part.
template <class Fill>
void SetCommonPart(Fill& fill) {
    // One bit is set above the low 16, and the record is expected to keep only the low half:
    // 0x0001000C becomes 0x000C.
    fill.flags = 0x0001000C;
    // The eight values differ, so a swapped or shifted byte shows, and 255 shows that the top bit
    // of a byte survives.
    fill.pattern = {1, 2, 3, 4, 5, 6, 7, 255};
    fill.spacingX = 0.5;
    fill.spacingY = 0.25;
    fill.angle = 0.75;
    fill.c1 = {1.0, 2.0};
    fill.c2 = {3.0, 4.0};
}

// Counterpart of SetCommonPart: the literals here must change together with those set there. The
// subtype is a parameter because it is the one value in this group that depends on the kind of
// fill.
void ExpectCommonPart(const API_FilltypeType& record, std::int32_t subtype) {
    EXPECT_EQ(record.head.flags, 0x000C);
    EXPECT_EQ(record.subtype, subtype);
    EXPECT_THAT(record.bitPattern, ElementsAre(1, 2, 3, 4, 5, 6, 7, 255));
    EXPECT_EQ(record.hatchSpacingX, 0.5);
    EXPECT_EQ(record.hatchSpacingY, 0.25);
    EXPECT_EQ(record.hatchAngle, 0.75);
    EXPECT_EQ(record.c1.x, 1.0);
    EXPECT_EQ(record.c1.y, 2.0);
    EXPECT_EQ(record.c2.x, 3.0);
    EXPECT_EQ(record.c2.y, 4.0);
}

TEST_F(RecordFilling, VectorFillLineFields) {
    auto fill = Named<VectorFillAttribute>(L"Vonalas");
    SetCommonPart(*fill);
    // One dash with one gap makes this a paired line; the other numbers are all different, so a
    // value written to the wrong field is caught.
    VectorFillLine line = Line({0.1}, {0.2});
    line.frequency = 0.3;
    line.angle = 45.0;
    line.offsetLine = 0.4;
    line.offset = {0.5, 0.6};
    fill->lines = {line};

    context.Import(fill);

    const platform::StoredAttribute& stored = Created(AttributeType::Fill, L"Vonalas");
    ExpectCommonPart(stored.record.fill, platform::VectorFillSubtype);
    ASSERT_EQ(stored.fillLines.size(), 1U);
    const API_FillLineEntry& entry = stored.fillLines[0];
    EXPECT_EQ(entry.frequency, 0.3);
    EXPECT_EQ(entry.angle, 45.0);
    EXPECT_EQ(entry.offsetLine, 0.4);
    EXPECT_EQ(entry.offset.x, 0.5);
    EXPECT_EQ(entry.offset.y, 0.6);
}

TEST_F(RecordFilling, SymbolFillSegments) {
    auto fill = Named<SymbolFillAttribute>(L"Szimbólum");
    SetCommonPart(*fill);
    fill->lines = {{{0.0, 0.1}, {0.2, 0.3}}, {{1.0, 1.1}, {1.2, 1.3}}};

    context.Import(fill);

    const platform::StoredAttribute& stored = Created(AttributeType::Fill, L"Szimbólum");
    ExpectCommonPart(stored.record.fill, platform::SymbolFillSubtype);
    EXPECT_EQ(stored.record.fill.lineCount, 2);
    // Flattening the segments to begin x, begin y, end x, end y checks the order of the lines and
    // of the coordinates in a single comparison.
    std::vector<double> coordinates;
    for (const API_SymbolLineEntry& entry : stored.symbolLines) {
        coordinates.insert(coordinates.end(),
                           {entry.begin.x, entry.begin.y, entry.end.x, entry.end.y});
    }
    EXPECT_THAT(coordinates, ElementsAre(0.0, 0.1, 0.2, 0.3, 1.0, 1.1, 1.2, 1.3));
}

TEST_F(RecordFilling, ImageFillTexture) {
    auto fill = Named<ImageFillAttribute>(L"Kép");
    SetCommonPart(*fill);
    fill->textureName = L"Tégla textúra";
    // Both bytes of the status are non-zero, so a cut to 8 bits would show as 2.
    fill->textureStatus = 0x0102;
    fill->textureSizeX = 1.5;
    fill->textureSizeY = 2.5;
    fill->textureRotation = 0.125;

    context.Import(fill);

    const platform::StoredAttribute& stored = Created(AttributeType::Fill, L"Kép");
    ExpectCommonPart(stored.record.fill, platform::ImageFillSubtype);
    const API_Texture& texture = stored.record.fill.texture;
    // The record holds the name in a fixed-size field, so it is read back through FixedFieldText
    // before it is compared; the accented letters show that the text survives both conversions.
    EXPECT_EQ(platform::FixedFieldText(texture.name).ToWide(), L"Tégla textúra");
    EXPECT_EQ(texture.status, 0x0102);
    EXPECT_EQ(texture.sizeX, 1.5);
    EXPECT_EQ(texture.sizeY, 2.5);
    EXPECT_EQ(texture.rotation, 0.125);
}

TEST_F(RecordFilling, SurfaceMaterialFieldsAndItsFillFirst) {
    auto fill = Named<VectorFillAttribute>(L"Vonalas");
    // This unrelated fill takes index 1, so the surface's own fill gets index 2. A fillIndex of 2
    // can then come neither from a zeroed record nor from simply taking the first fill.
    context.Import(Named<SymbolFillAttribute>(L"Első"));
    auto surface = Surface(L"Tégla", fill);
    // A negative value shows that the sign survives the copy.
    surface->materialType = -3;
    surface->ambientReflection = 1;
    surface->diffuseReflection = 2;
    surface->specularReflection = 3;
    surface->transparency = 4;
    surface->shine = 5;
    surface->transparencyAttenuation = 6;
    surface->emissionAttenuation = 7;
    surface->surfaceColor = {0.1, 0.2, 0.3};
    surface->specularColor = {0.4, 0.5, 0.6};
    surface->emissionColor = {0.7, 0.8, 0.9};
    surface->fillColor = 12;
    surface->textureStatus = 3;
    surface->textureSizeX = 1.5;
    surface->textureSizeY = 2.5;
    surface->textureRotation = 0.25;
    surface->textureName = L"tegla.jpg";

    EXPECT_EQ(context.Import(surface), ImportStatus::Created);

    // The surface's fill was never imported by the test itself; importing the surface creates it,
    // and does so before the surface.
    EXPECT_THAT(CreateCalls(), ElementsAre("type=fill name=Első", "type=fill name=Vonalas",
                                           "type=surfaceMaterial name=Tégla"));
    const API_MaterialType& record =
        Created(AttributeType::SurfaceMaterial, L"Tégla").record.material;
    EXPECT_EQ(record.materialType, -3);
    // The seven fields are gathered as ints so that one matcher checks them all; the consecutive
    // values 1 to 7 expose any two that are swapped.
    EXPECT_THAT((std::vector<int>{record.ambientReflection, record.diffuseReflection,
                                  record.specularReflection, record.transparency, record.shine,
                                  record.transparencyAttenuation, record.emissionAttenuation}),
                ElementsAre(1, 2, 3, 4, 5, 6, 7));
    EXPECT_THAT(
        (std::vector<double>{
            record.surfaceColor.red, record.surfaceColor.green, record.surfaceColor.blue,
            record.specularColor.red, record.specularColor.green, record.specularColor.blue,
            record.emissionColor.red, record.emissionColor.green, record.emissionColor.blue}),
        ElementsAre(0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9));
    EXPECT_EQ(record.fillIndex, 2);
    EXPECT_EQ(record.fillPen, 12);
    EXPECT_EQ(record.texture.status, 3);
    EXPECT_EQ(record.texture.sizeX, 1.5);
    EXPECT_EQ(record.texture.sizeY, 2.5);
    EXPECT_EQ(record.texture.rotation, 0.25);
    EXPECT_EQ(platform::FixedFieldText(record.texture.name).ToWide(), L"tegla.jpg");
    EXPECT_TRUE(record.textureInUse);
}

TEST_F(RecordFilling, SurfaceMaterialWithoutFillGetsIndexZero) {
    context.Import(Surface(L"Tégla"));
    EXPECT_EQ(Created(AttributeType::SurfaceMaterial, L"Tégla").record.material.fillIndex, 0);
    // The single call is the surface's own: a null fill causes no host call.
    EXPECT_EQ(CreateCalls().size(), 1U);
}

TEST_F(RecordFilling, BuildingMaterialFieldsWithCutFillBeforeCutSurface) {
    auto cutFill = Named<VectorFillAttribute>(L"Metszet");
    // The cut surface has a fill of its own, so the references are two levels deep: the fill must
    // exist before the surface, and the surface before the building material.
    auto cutSurface = Surface(L"Vakolat", Named<SymbolFillAttribute>(L"Pöttyös"));
    auto material = Material(L"Kerámia", cutFill, cutSurface);
    material->connectionPriority = 17;
    material->cutFillPen = 3;
    material->cutFillBackgroundPen = 4;
    material->cutFillOrientation = 2;
    material->thermalConductivity = 0.2;
    material->density = 800.0;
    material->heatCapacity = 1000.0;
    material->id = L"BR-1";

    context.Import(material);

    EXPECT_THAT(CreateCalls(), ElementsAre("type=fill name=Metszet", "type=fill name=Pöttyös",
                                           "type=surfaceMaterial name=Vakolat",
                                           "type=buildingMaterial name=Kerámia"));
    const API_BuildingMaterialType& record =
        Created(AttributeType::BuildingMaterial, L"Kerámia").record.buildingMaterial;
    EXPECT_EQ(record.connectionPriority, 17);
    // The expected indices come from the context, so this checks that the record and the context
    // agree on them, whatever numbers the host gave out.
    EXPECT_EQ(record.cutFillIndex, context.IndexOf(cutFill));
    EXPECT_EQ(record.cutFillPen, 3);
    EXPECT_EQ(record.cutFillBackgroundPen, 4);
    EXPECT_EQ(record.cutMaterialIndex, context.IndexOf(cutSurface));
    EXPECT_EQ(record.cutFillOrientation, 2);
    EXPECT_EQ(record.thermalConductivity, 0.2);
    EXPECT_EQ(record.density, 800.0);
    EXPECT_EQ(record.heatCapacity, 1000.0);
}

// Each resource is built over storage full of garbage, as a stack frame may be: the whole record
// must start zero, not only the union's first member (the host attaches a texture image only
// where the image pointer is null, and the resource deletes what it finds there).
template <class Resource>
void ExpectBuiltZeroFilled(platform::AttributeType type) {
    // The object lives in a local buffer, so the deleter may only run the destructor; a plain
    // delete would try to free stack memory.
    struct Destroy {
        void operator()(Resource* resource) const { std::destroy_at(resource); }
    };
    // A raw byte array has no alignment of its own that would suit Resource, so alignas is
    // required before an object may be built in it.
    alignas(Resource) unsigned char storage[sizeof(Resource)];
    std::memset(storage, 0xBE, sizeof storage);
    // There are deliberately no parentheses after Resource. With them the object would be
    // value-initialised, which can zero the memory before the constructor runs and hide a member
    // the constructor leaves unset.
    const std::unique_ptr<Resource, Destroy> resource(::new (storage) Resource);

    auto expected = platform::ZeroFilled<API_AttributeRecord>();
    // The type in the header is the one value a new record may hold besides zeros.
    expected.header.type = type;
    // memcmp also covers padding and the inactive parts of the union, which a comparison field by
    // field would miss.
    EXPECT_EQ(std::memcmp(&resource->Record(), &expected, sizeof expected), 0);
    const auto noLists = platform::ZeroFilled<API_AttributeDefinitions>();
    EXPECT_EQ(std::memcmp(&resource->Definitions(), &noLists, sizeof noLists), 0);
}

TEST(ResourceRecord, StartsZeroInEveryByteWhateverTheMemoryHeldBefore) {
    platform::SimulatedArchiCAD host;
    // Declared after the host, so it ends first and the host outlives the scope that refers to it.
    const platform::HostScope scope(host);
    ExpectBuiltZeroFilled<SurfaceMaterialResource>(AttributeType::SurfaceMaterial);
    ExpectBuiltZeroFilled<ImageFillResource>(AttributeType::Fill);
    ExpectBuiltZeroFilled<CompositeResource>(AttributeType::Composite);
}

}  // namespace
}  // namespace bpm::testing
