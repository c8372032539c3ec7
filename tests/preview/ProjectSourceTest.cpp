/*
 * Fills attribute tables in memory with a small project and checks what the preview reads back
 * from them. The lookup goes by type and index, and follows the stored indices from a composite to
 * its building materials and on to their cut fills. Beside the description come lines of figures,
 * which are checked as text. Every test builds its own tables, so none depends on another.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/host/ZeroFilled.hpp"
#include "platform/simulator/AttributeTables.hpp"
#include "preview/project/ProjectSource.hpp"

namespace brenk::preview {
namespace {

using platform::AttributeType;
using platform::StoredAttribute;

// The guid is made from type and index, type * 1000 + index, so it differs between records as long
// as the indices stay below 1000.
StoredAttribute Stored(AttributeType type, std::int16_t index, const char* name) {
    StoredAttribute stored;
    stored.record.header.type = type;
    stored.record.header.index = index;
    stored.record.header.guid.group1 = static_cast<std::uint32_t>(type) * 1000U + index;
    stored.name = GS::UniString(name);
    return stored;
}

// A small project as a create leaves it: a dashed vector fill, a building material cut with it, a
// composite of that material and of one whose index names nothing.
platform::AttributeTables Project() {
    platform::AttributeTables tables;
    StoredAttribute fill = Stored(AttributeType::Fill, 1, "Bond");
    fill.record.fill.subtype = platform::VectorFillSubtype;
    fill.record.fill.lineCount = 3;
    fill.fillLines = {
        {0.065, 0.0, 0.0, {0.0, 0.0}, 0, 0},
        {0.125, 90.0, 0.065, {0.0, 0.0}, 2, 0},
        // Parts past the end of the list: left out, the line drawn continuous.
        {0.2, 45.0, 0.0, {0.0, 0.0}, 4, 2},
    };
    // One dash and one gap, of different lengths so that a mix-up of the two shows in the test.
    // The second line's 2 and 0 take in just this pair; the third line's 4 and 2 reach beyond it.
    fill.linePartLengths = {{0.065, 0.07}};
    tables.Restore(fill);
    StoredAttribute material = Stored(AttributeType::BuildingMaterial, 1, "Block");
    // Indices count separately for each type: fill, material and composite all have index 1, and
    // the cut fill index below means the fill.
    material.record.buildingMaterial.cutFillIndex = 1;
    material.record.buildingMaterial.cutFillPen = 3;
    material.record.buildingMaterial.cutFillBackgroundPen = 19;
    material.record.buildingMaterial.thermalConductivity = 0.5;
    material.record.buildingMaterial.density = 1000.0;
    material.record.buildingMaterial.heatCapacity = 900.0;
    tables.Restore(material);
    StoredAttribute composite = Stored(AttributeType::Composite, 1, "Wall");
    composite.record.header.flags = 1;
    composite.record.composite.skinCount = 2;
    // The first number is the building material's index, and nothing in these tables has 7. Two
    // skins need three lines, whose middle numbers come back as the face line pens 1, 2, 1.
    composite.skins = {{1, 1, 2, 0.25}, {7, 1, 0, 0.05}};
    composite.skinLines = {{1, 1, 0}, {1, 2, 0}, {1, 1, 0}};
    tables.Restore(composite);
    return tables;
}

TEST(ProjectSource, ReadsAVectorFillsLinesAndTheirParts) {
    const platform::AttributeTables tables = Project();
    const auto found = DescribeProjectAttribute(tables, AttributeType::Fill, 1);
    // Ends the test before an empty result would be dereferenced in the next line.
    ASSERT_TRUE(found);
    const FillDescription& fill = std::get<FillDescription>(found->description);
    EXPECT_EQ(fill.name, "Bond");
    EXPECT_EQ(fill.kind, FillKind::Vector);
    ASSERT_EQ(fill.families.size(), 3U);
    EXPECT_DOUBLE_EQ(fill.families[1].angle, 90.0);
    EXPECT_DOUBLE_EQ(fill.families[1].shift, 0.065);
    EXPECT_EQ(fill.families[1].dashes, std::vector<double>{0.065});
    EXPECT_EQ(fill.families[1].gaps, std::vector<double>{0.07});
    EXPECT_TRUE(fill.families[2].dashes.empty());
    EXPECT_TRUE(found->figures.empty());
}

TEST(ProjectSource, ReadsACompositeWithItsMaterialsAndFigures) {
    const platform::AttributeTables tables = Project();
    const auto found = DescribeProjectAttribute(tables, AttributeType::Composite, 1);
    ASSERT_TRUE(found);
    const CompositeDescription& composite = std::get<CompositeDescription>(found->description);
    EXPECT_EQ(composite.layout, SectionLayout::Wall);
    ASSERT_EQ(composite.skins.size(), 2U);
    EXPECT_TRUE(composite.skins[0].core);
    ASSERT_TRUE(composite.skins[0].material);
    EXPECT_EQ(composite.skins[0].material->name, "Block");
    ASSERT_TRUE(composite.skins[0].material->cutFill);
    EXPECT_EQ(composite.skins[0].material->cutFill->name, "Bond");
    EXPECT_EQ(composite.skins[0].material->backgroundPen, 19);
    // Index 7 names no building material: the skin has none, and the figures say so.
    EXPECT_FALSE(composite.skins[1].material);
    EXPECT_EQ(composite.faceLinePens, (std::vector<int>{1, 2, 1}));
    // Joined into one text, so a phrase is found whichever line holds it, and the whole is printed
    // on failure.
    std::string figures;
    for (const std::string& line : found->figures) {
        figures += line + "\n";
    }
    EXPECT_NE(figures.find("layer 2: no building material"), std::string::npos) << figures;
    // Project() sets no embodied values, and the figures must not remark on that.
    EXPECT_EQ(figures.find(": no embodied"), std::string::npos) << figures;
}

TEST(ProjectSource, GivesABuildingMaterialsFiguresAsALayer) {
    const platform::AttributeTables tables = Project();
    // The material stores no thickness, so the 0.1 m below comes from the code that describes it,
    // not from the composite's 0.25 m skin.
    const auto found = DescribeProjectAttribute(tables, AttributeType::BuildingMaterial, 1);
    ASSERT_TRUE(found);
    std::string figures;
    for (const std::string& line : found->figures) {
        figures += line + "\n";
    }
    // 0.1 m / 0.5 W/mK.
    EXPECT_NE(figures.find("R 0.2 m²K/W"), std::string::npos) << figures;
}

TEST(ProjectSource, FindsNothingTheProjectDoesNotHold) {
    const platform::AttributeTables tables = Project();
    // First a missing index of a type that is there, then an index that other types use but this
    // one does not: a lookup that ignored the type would fail the second.
    EXPECT_FALSE(DescribeProjectAttribute(tables, AttributeType::Fill, 2));
    EXPECT_FALSE(DescribeProjectAttribute(tables, AttributeType::SurfaceMaterial, 1));
}

}  // namespace
}  // namespace brenk::preview
