/*
 * Checks which structure a product variation is built from and which thermal and mass figures come
 * out of it. The fixture holds a small attribute database in memory; the tests build variations
 * that refer to it by name, let ChooseVariationStructure pick a building material or a composite,
 * and read the figures through CatalogueFigures. Results are compared by address as well as by
 * value, because lookups that lead to the same structure are expected to share one figures object.
 * Thicknesses enter a variation in centimetres and leave the choice in metres.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attributes/AttributeDatabase.hpp"
#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"
#include "catalogue/ProductVariation.hpp"
#include "catalogue/ToolNeeds.hpp"
#include "figures/CatalogueFigures.hpp"
#include "figures/CatalogueStructures.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;
using namespace brenk::figures;
namespace ac = valkor::ac;

// Conductivity and density are the parameters because the tests differ in these two; the other
// values are fixed and above zero, so a gap in the figures can come only from what the caller
// passed.
std::shared_ptr<ac::BuildingMaterialAttribute> Material(const wchar_t* name, double lambda,
                                                        double density) {
    auto material = std::make_shared<ac::BuildingMaterialAttribute>();
    material->name = name;
    material->thermalConductivity = lambda;
    material->density = density;
    material->heatCapacity = 1000.0;
    material->embodiedEnergy = 2.0;
    material->embodiedCarbon = 0.5;
    return material;
}

// A small attribute file: a block, an insulation without λ (the file left it empty), a
// two-skin composite of both and a surface.
class CatalogueFiguresTest : public ::testing::Test {
protected:
    CatalogueFiguresTest() : attributes(MakeDatabase()) {}

    // Static because the constructor calls it to initialise the member. The tests take entries by
    // position: building material 0 is the block, 1 the insulation, and composite 0 the insulated
    // wall, so reordering these lists changes what they check.
    static ac::AttributeDatabase MakeDatabase() {
        auto block = Material(L"Block", 0.12, 700.0);
        auto insulation = Material(L"Brenk EPS", 0.0, 20.0);
        auto composite = std::make_shared<ac::CompositeAttribute>();
        composite->name = L"Insulated wall";
        composite->skins = {{block, 0.3, 1, 2}, {insulation, 0.1, 1, 0}};
        auto surface = std::make_shared<ac::SurfaceMaterialAttribute>();
        surface->name = L"Paint";
        return ac::AttributeDatabase({}, {surface}, {block, insulation}, {composite});
    }

    // The attributes are given by name, not by pointer, so a case can name something the database
    // lacks, such as "Unknown". An empty building material or surface name is stored as it is.
    static std::shared_ptr<ProductVariation> Variation(const wchar_t* buildingMaterial,
                                                       const wchar_t* composite, double centimetres,
                                                       const wchar_t* surface = L"Paint") {
        auto variation = std::make_shared<ProductVariation>();
        variation->attributeIds.buildingMaterial = buildingMaterial;
        // An empty name leaves the list of composites empty instead of adding an entry with an
        // empty name.
        if (*composite != L'\0') {
            variation->attributeIds.composites = {composite};
        }
        variation->attributeIds.surfaceMaterial = surface;
        variation->thickness = centimetres;
        return variation;
    }

    ac::AttributeDatabase attributes;
};

TEST_F(CatalogueFiguresTest, TheFilesZeroIsAValueNotGiven) {
    // Index 1 is the insulation, whose conductivity was stored as 0.0. It has to come back as an
    // empty optional, while its density of 20 is passed on unchanged.
    const MaterialValues values = MaterialValuesOf(*attributes.BuildingMaterials()[1]);
    EXPECT_EQ(values.name, "Brenk EPS");
    EXPECT_FALSE(values.thermalConductivity);
    EXPECT_EQ(values.density, 20.0);
    const Figures figures = ComputeFigures(CompositeStructure(*attributes.Composites()[0]));
    EXPECT_FALSE(figures.resistance);
    // One gap closes the resistance of the whole composite, but the mass needs only density and
    // thickness: 0.3 m × 700 + 0.1 m × 20 = 212 kg/m², over a thickness of 0.3 + 0.1 = 0.4 m.
    EXPECT_EQ(figures.missing, std::vector<std::string>{"Brenk EPS: no thermal conductivity"});
    EXPECT_DOUBLE_EQ(*figures.arealMass, 212.0);
    EXPECT_DOUBLE_EQ(figures.thickness, 0.4);
}

struct ChoiceCase {
    const char* name;
    const wchar_t* buildingMaterial;
    const wchar_t* composite;
    double centimetres;
    int usage;
    const wchar_t* surface;
    // "basic NAME METRES", "composite NAME", or "none".
    std::string expected;
};

class StructureChoice : public CatalogueFiguresTest,
                        public ::testing::WithParamInterface<ChoiceCase> {};

// The chosen structure is turned into one line of text, so a single comparison covers its kind,
// its name and, for a basic structure, its thickness.
TEST_P(StructureChoice, IsTheCreateActions) {
    const ChoiceCase& c = GetParam();
    const auto variation = Variation(c.buildingMaterial, c.composite, c.centimetres, c.surface);
    const std::optional<VariationStructure> chosen =
        ChooseVariationStructure(attributes, *variation, c.usage);
    std::string described = "none";
    // The kind decides which pointer is read: buildingMaterial for a basic structure, composite
    // otherwise.
    if (chosen && chosen->kind == StructureKind::Basic) {
        // The wide name is narrowed character by character, which keeps the text intact because
        // the names in the fixture are ASCII. std::to_string writes six decimals, so 12.5 cm is
        // expected as "0.125000".
        described = "basic " +
                    std::string(chosen->buildingMaterial->name.begin(),
                                chosen->buildingMaterial->name.end()) +
                    " " + std::to_string(chosen->thickness);
    } else if (chosen) {
        described = "composite " +
                    std::string(chosen->composite->name.begin(), chosen->composite->name.end());
    }
    EXPECT_EQ(described, c.expected);
}

// For a wall the material comes first and the composite steps in when the database lacks that
// material. A material that is found but has thickness 0 gives no structure, even with a composite
// at hand. A mesh does not fall back to a composite, and fill and object give none although the
// block exists.
INSTANTIATE_TEST_SUITE_P(
    Usages, StructureChoice,
    ::testing::Values(
        ChoiceCase{"WallOfTheMaterialInMetres", L"Block", L"Insulated wall", 30, usage_kind::Wall,
                   L"Paint", "basic Block 0.300000"},
        ChoiceCase{"WallOfTheCompositeWhenTheFileLacksTheMaterial", L"Unknown", L"Insulated wall",
                   30, usage_kind::Wall, L"Paint", "composite Insulated wall"},
        ChoiceCase{"WallOfAMaterialWithoutThicknessIsNone", L"Block", L"Insulated wall", 0,
                   usage_kind::Wall, L"Paint", "none"},
        ChoiceCase{"SlabWithoutSurfaceStillHasItsStructure", L"Block", L"", 25, usage_kind::Slab,
                   L"", "basic Block 0.250000"},
        ChoiceCase{"RoofOfTheComposite", L"", L"Insulated wall", 0, usage_kind::Roof, L"Paint",
                   "composite Insulated wall"},
        ChoiceCase{"MeshOfTheMaterial", L"Block", L"Insulated wall", 12.5, usage_kind::Mesh,
                   L"Paint", "basic Block 0.125000"},
        ChoiceCase{"MeshTakesNoComposite", L"", L"Insulated wall", 12, usage_kind::Mesh, L"Paint",
                   "none"},
        ChoiceCase{"NeitherFoundIsNone", L"Unknown", L"Unknown", 30, usage_kind::Wall, L"Paint",
                   "none"},
        ChoiceCase{"FillBuildsNone", L"Block", L"", 30, usage_kind::Fill, L"Paint", "none"},
        ChoiceCase{"ObjectBuildsNone", L"Block", L"", 30, usage_kind::Object, L"Paint", "none"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HeatFlowOfUsage, WallsSideRoofsUpSlabsAndMeshesDown) {
    EXPECT_EQ(HeatFlowOfUsage(usage_kind::Wall), HeatFlow::Horizontal);
    EXPECT_EQ(HeatFlowOfUsage(usage_kind::Roof), HeatFlow::Upward);
    EXPECT_EQ(HeatFlowOfUsage(usage_kind::Slab), HeatFlow::Downward);
    EXPECT_EQ(HeatFlowOfUsage(usage_kind::Mesh), HeatFlow::Downward);
    // The loop variable is streamed into the message because the line number alone would not tell
    // which usage failed.
    for (const int other : {usage_kind::Fill, usage_kind::Object, usage_kind::Skylight, 99}) {
        EXPECT_FALSE(HeatFlowOfUsage(other)) << other;
    }
}

TEST_F(CatalogueFiguresTest, ComputesEachStructureOnceAndSharesIt) {
    CatalogueFigures figures(attributes);
    const auto onComposite = Variation(L"", L"Insulated wall", 0);
    const auto alsoOnComposite = Variation(L"", L"Insulated wall", 0);
    // This pointer is read again after further lookups, so an entry handed out earlier must stay
    // in place while the cache takes in more variations.
    const VariationFigures* wall = figures.Variation(*onComposite, usage_kind::Wall);
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(figures.Variation(*onComposite, usage_kind::Wall), wall);
    EXPECT_EQ(wall->structure, StructureKind::Composite);
    EXPECT_EQ(wall->name, "Insulated wall");
    EXPECT_EQ(wall->figures.get(), &figures.Composite(*attributes.Composites()[0]));
    // A different variation object and a different usage still lead to the same figures, since
    // both name the same composite.
    EXPECT_EQ(figures.Variation(*alsoOnComposite, usage_kind::Roof)->figures, wall->figures);
    // The composite contains the insulation without conductivity, so there is no resistance to
    // derive a U-value from.
    EXPECT_FALSE(wall->uValue);

    const auto basic = Variation(L"Block", L"", 30);
    const VariationFigures* slab = figures.Variation(*basic, usage_kind::Slab);
    ASSERT_NE(slab, nullptr);
    EXPECT_EQ(slab->heatFlow, HeatFlow::Downward);
    // The block gives 0.3 / 0.12 = 2.5; with 0.17 inside and 0.04 outside for downward flow the
    // total is 2.71, a U-value of about 0.369.
    EXPECT_DOUBLE_EQ(*slab->uValue, 1.0 / (0.17 + 2.5 + 0.04));
    // Asking for the material directly at 0.3 m must reach the entry that the variation of 30 cm
    // created.
    EXPECT_EQ(slab->figures.get(),
              &figures.BuildingMaterial(*attributes.BuildingMaterials()[0], 0.3));
    EXPECT_EQ(figures.Variation(*basic, usage_kind::Fill), nullptr);
}

}  // namespace
}  // namespace bpm::testing
