/*
 * Turns attributes loaded from the sample's XML into the preview's plain descriptions, and checks
 * those against the figures in that data. The last test goes on from each description through the
 * renderer to SVG text. The tests share one database that is loaded on first use and only read
 * afterwards, so they may run in any order. As the expected values are the sample's own, editing
 * its data can fail tests here while the code is unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "attributes/LoadAttributeDatabase.hpp"
#include "preview/CatalogueSource.hpp"
#include "preview/Renderer.hpp"
#include "preview/SvgWriter.hpp"
#include "support/TextConversion.hpp"

namespace brenk::preview {
namespace {

// The function-local static is loaded by the first test that asks and lives until the program
// ends, so references into it stay good for a whole test.
const valkor::ac::AttributeDatabase& Sample() {
    static const valkor::ac::AttributeDatabase database = valkor::ac::LoadAttributeDatabase(
        std::string(BPM_SOURCE_DIR) + "/data/sample/brenk_attributes.xml");
    return database;
}

TEST(CatalogueSource, TakesAVectorFillsFamiliesAsTheFileGivesThem) {
    const auto fill = Sample().FindFill(valkor::ToWide("Brenk 2D - futósoros kötés"));
    ASSERT_TRUE(fill);
    const FillDescription described = DescribeFill(*fill);
    EXPECT_EQ(described.kind, FillKind::Vector);
    EXPECT_EQ(described.name, "Brenk 2D - futósoros kötés");
    ASSERT_EQ(described.families.size(), 2U);
    // Dash and gap are both 0.065, a period of 0.13, so the shift of 0.065 staggers neighbouring
    // joints by half a period.
    const HatchFamily& joints = described.families[1];
    EXPECT_DOUBLE_EQ(joints.angle, 90.0);
    EXPECT_DOUBLE_EQ(joints.spacing, 0.125);
    EXPECT_DOUBLE_EQ(joints.shift, 0.065);
    EXPECT_EQ(joints.dashes, std::vector<double>{0.065});
    EXPECT_EQ(joints.gaps, std::vector<double>{0.065});
    EXPECT_TRUE(described.families[0].dashes.empty());
}

TEST(CatalogueSource, TakesACompositesSkinsLinesAndUse) {
    const auto& composites = Sample().Composites();
    ASSERT_FALSE(composites.empty());
    const CompositeDescription wall = DescribeComposite(*composites.front());
    ASSERT_EQ(wall.skins.size(), 3U);
    EXPECT_EQ(wall.layout, SectionLayout::Wall);
    EXPECT_TRUE(wall.skins[0].finish);
    EXPECT_TRUE(wall.skins[1].core);
    EXPECT_DOUBLE_EQ(wall.skins[1].thickness, 0.3);
    ASSERT_TRUE(wall.skins[1].material);
    EXPECT_EQ(wall.skins[1].material->name, "Brenk Falazóblokk 30 N+F");
    ASSERT_TRUE(wall.skins[1].material->cutFill);
    EXPECT_EQ(wall.skins[1].material->cutFill->kind, FillKind::Symbol);
    EXPECT_EQ(wall.faceLinePens, (std::vector<int>{1, 2, 2, 1}));

    // Without this flag the loop would pass on a sample that holds no slab composite, having
    // checked nothing.
    bool slabSeen = false;
    for (const auto& composite : composites) {
        // A clear lowest bit of the flags is what must give the slab layout.
        if ((composite->flags & 1) == 0) {
            EXPECT_EQ(DescribeComposite(*composite).layout, SectionLayout::Slab);
            slabSeen = true;
        }
    }
    EXPECT_TRUE(slabSeen);
}

TEST(CatalogueSource, TakesASurfacesColourAndFill) {
    const auto& surface = Sample().SurfaceMaterials().front();
    const SurfaceDescription described = DescribeSurface(*surface);
    // 60652 / 65535 of 255.
    EXPECT_EQ(described.colour.red, 236);
    ASSERT_TRUE(described.fill);
    EXPECT_EQ(described.fillPen, 91);
}

TEST(CatalogueSource, ABasicStructureIsOneCoreSkinOfTheMaterial) {
    const auto& material = Sample().BuildingMaterials().front();
    const CompositeDescription basic = DescribeBasicStructure(*material, 0.25, SectionLayout::Slab);
    ASSERT_EQ(basic.skins.size(), 1U);
    EXPECT_TRUE(basic.basic);
    EXPECT_TRUE(basic.skins[0].core);
    EXPECT_DOUBLE_EQ(basic.skins[0].thickness, 0.25);
    EXPECT_EQ(basic.layout, SectionLayout::Slab);
    // One skin has a line on each face: always one more line than skins, as the wall above has
    // four for three.
    EXPECT_EQ(basic.faceLinePens.size(), 2U);
}

// Every attribute of the sample draws something and writes a document.
TEST(CatalogueSource, EverySampleAttributeDraws) {
    PreviewOptions options;
    options.size = {256, 256};
    std::size_t drawn = 0;
    // Generic, because the four lists hold different attribute types and Describe is resolved for
    // each.
    const auto draw = [&](const auto& list) {
        for (const auto& attribute : list) {
            const DisplayList preview = RenderPreview(Describe(*attribute), options);
            // More than the frame and the caption's two lines.
            EXPECT_GT(preview.items.size(), 3U) << valkor::ToUtf8(attribute->name);
            EXPECT_NE(ToSvg(preview).find("</svg>"), std::string::npos);
            ++drawn;
        }
    };
    draw(Sample().Fills());
    draw(Sample().SurfaceMaterials());
    draw(Sample().BuildingMaterials());
    draw(Sample().Composites());
    EXPECT_EQ(drawn, Sample().Fills().size() + Sample().SurfaceMaterials().size() +
                         Sample().BuildingMaterials().size() + Sample().Composites().size());
}

}  // namespace
}  // namespace brenk::preview
