/*
 * Checks how a composite is imported into the simulated host: its materials go first, because the
 * stored skins refer to them by index, and the composite itself comes last. The number of line
 * components is checked before any skin is imported, while a skin that fails later leaves the
 * earlier ones in the project. The tests read both the log of create calls and the stored records,
 * since the order shows only in the former.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/ValkorException.hpp"
#include "tests/attribute_creation/ImportFixture.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;
using namespace valkor::ac::interop;

using platform::AttributeType;
using ::testing::ElementsAre;

using CompositeImport = ImportTest;

TEST_F(CompositeImport, TwoSkinsAndThreeLinesAreCreatedWithTheirMaterialsFirst) {
    auto brick = Material(L"Tégla");
    auto wool = Material(L"Kőzetgyapot", Named<VectorFillAttribute>(L"Gyapot"));
    auto wall = Composite(L"Fal 30", {brick, wool}, 3);
    wall->flags = 0x00010003;
    wall->totalThickness = 0.3;
    wall->skins[1].endFacePen = 7;
    wall->skins[1].flags = 2;
    wall->skins[1].thickness = 0.2;

    EXPECT_EQ(context.Import(wall), ImportStatus::Created);

    // The order is depth first: the fill of the second material is created just before that
    // material, since a record can only hold the index of something that already exists.
    EXPECT_THAT(
        CreateCalls(),
        ElementsAre("type=buildingMaterial name=Tégla", "type=fill name=Gyapot",
                    "type=buildingMaterial name=Kőzetgyapot", "type=composite name=Fal 30"));
    const platform::StoredAttribute& stored = Created(AttributeType::Composite, L"Fal 30");
    EXPECT_EQ(stored.record.composite.skinCount, 2);
    // Only the low 16 bits of the model's flags reach the record, so 0x00010003 is stored as
    // 0x0003.
    EXPECT_EQ(stored.record.composite.head.flags, 0x0003);
    EXPECT_EQ(stored.record.composite.totalThickness, 0.3);
    ASSERT_EQ(stored.skins.size(), 2U);
    EXPECT_EQ(stored.skins[0].buildingMaterialIndex, context.IndexOf(brick));
    EXPECT_EQ(stored.skins[1].buildingMaterialIndex, context.IndexOf(wool));
    EXPECT_EQ(stored.skins[1].endFacePen, 7);
    EXPECT_EQ(stored.skins[1].flags, 2);
    EXPECT_EQ(stored.skins[1].thickness, 0.2);
    ASSERT_EQ(stored.skinLines.size(), 3U);
    for (std::size_t i = 0; i < 3; ++i) {
        // The fixture numbers the line types from 1 and gives each line pen 3, so the stored order
        // can be told from the indexes.
        EXPECT_EQ(stored.skinLines[i].lineTypeIndex, static_cast<std::int16_t>(i + 1));
        EXPECT_EQ(stored.skinLines[i].pen, 3);
        EXPECT_EQ(stored.skinLines[i].flags, 0);
    }
}

TEST_F(CompositeImport, SkinWithoutBuildingMaterialGetsIndexZero) {
    auto wall = Composite(L"Fal", {Material(L"Tégla"), nullptr}, 3);

    context.Import(wall);

    const platform::StoredAttribute& stored = Created(AttributeType::Composite, L"Fal");
    // The project starts without building materials, so the first one created gets index 1 and
    // cannot be confused with the 0 of a missing material.
    EXPECT_EQ(stored.skins[0].buildingMaterialIndex, 1);
    EXPECT_EQ(stored.skins[1].buildingMaterialIndex, 0);
}

TEST_F(CompositeImport, MissingLineComponentThrowsBeforeAnySkinIsImported) {
    auto earlier = Named<VectorFillAttribute>(L"Vonalas");
    context.Import(earlier);
    auto brick = Material(L"Tégla", Named<VectorFillAttribute>(L"Metszet"));
    // Two skins need three lines, one more than there are skins; two lines are given here.
    auto wall = Composite(L"Fal 30", {brick, Material(L"Kőzetgyapot")}, 2);

    try {
        context.Import(wall);
        FAIL() << "no exception";
    } catch (const ValkorException& error) {
        EXPECT_STREQ(error.what(), "boost::size(a.LineComponents()) != c.nComps + 1");
    }

    EXPECT_THAT(CreateCalls(), ElementsAre("type=fill name=Vonalas"));
    EXPECT_EQ(context.Find(wall), nullptr);
    // With a later check, the brick and its fill would already be in the table and in the project.
    EXPECT_EQ(context.Find(brick), nullptr);
    EXPECT_NE(Stored(AttributeType::Fill, L"Vonalas"), nullptr);
}

TEST_F(CompositeImport, FailingSkinLeavesTheSkinsBeforeItInTheProject) {
    // A skin whose building material refers to a fill of no known kind.
    class UnknownFill : public FillAttribute {};
    auto first = Material(L"Tégla");
    auto broken = Material(L"Törött", Named<UnknownFill>(L"Ismeretlen"));
    auto wall = Composite(L"Fal", {first, broken}, 3);

    EXPECT_THROW(context.Import(wall), ValkorException);

    // The first skin was complete before the second one failed, and its material is not removed
    // again.
    EXPECT_THAT(CreateCalls(), ElementsAre("type=buildingMaterial name=Tégla"));
    EXPECT_EQ(Stored(AttributeType::Composite, L"Fal"), nullptr);
}

}  // namespace
}  // namespace bpm::testing
