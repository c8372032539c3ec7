// The comparison of two catalogues, each case one edit of a copy of a small catalogue with the
// lines the report must show for it.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "catalogue_diff/DiffOutput.hpp"
#include "tests/catalogue_diff/DiffFixture.hpp"

namespace {

using bpm::testing::CatalogueCopies;
using bpm::testing::kAttributes;
using bpm::testing::kProducts;

// One textual replacement in the new copy; the old copy is never edited.
struct Edit {
    const char* file;
    // Has to occur exactly once in the file, so short values carry some of their surroundings. The
    // closing "<" in "Block 30, red<" ties the text to the end of the tooltip element.
    std::string from;
    // An empty text deletes the passage, as the cases that remove a variation do.
    std::string to;
};

struct DiffCase {
    // Becomes the last part of the test's name, so it must be unique within the suite and made of
    // letters and digits.
    const char* name;
    // Applied in order, each to the result of the one before. The case that moves a material
    // relies on this: it cuts the paver out and then inserts its rewritten form elsewhere.
    std::vector<Edit> edits;
    // The whole report, compared character by character, so the order of the sections, the places
    // and the summary counts are all part of the check. The word in brackets after a name tells
    // how that named entry itself fared: changed, affected or removed.
    std::string expected;
};

// Needs no members of its own, since each test makes its copies afresh from the parameter.
class CatalogueDiffTest : public ::testing::TestWithParam<DiffCase> {};

TEST_P(CatalogueDiffTest, ReportsTheEditAndWhatItAffects) {
    const DiffCase& diffCase = GetParam();
    // Every case gets its own pair of copies, so edits cannot leak from one case into another.
    const CatalogueCopies copies;
    for (const Edit& edit : diffCase.edits) {
        copies.EditNew(edit.file, edit.from, edit.to);
    }
    // Text cuts the temporary folder out of the places, which would otherwise differ from run to
    // run and could not stand in a fixed expectation.
    EXPECT_EQ(copies.Text(copies.Compare()), diffCase.expected);
}

// Must match the products file byte for byte, tabs included, because one case finds and deletes it
// as text. It starts at place 42 and has 16 lines, so the paver variation follows at 58 and the
// closing tag of the list at 74, where the added variation is reported. Deleting it moves the
// paver up by 16 lines, yet the report names the removal alone: a new place by itself is no
// change.
const std::string kRedBlockVariation =
    R"(		<ProductVariation variation_ID="BLK-30-2" type_ID="build" family_ID="BLK" product_ID="BLK-30">
			<variation_icon>variation_block.png</variation_icon>
			<thickness>30</thickness>
			<variation_tooltip>Block 30, red</variation_tooltip>
			<color_ID>red</color_ID>
			<layout_ID>running</layout_ID>
			<ElementUsages wall="true" slab="false" roof="false" fill="false" mesh="false" object="false" skylight="false" bitmap2DEnabled="false" empty2DEnabled="true"/>
			<AttributeResources>
				<gsmObject>false</gsmObject>
				<fill2d>false</fill2d>
				<bitmap2d>false</bitmap2d>
				<composite>false</composite>
				<buildingMaterial>Block 30</buildingMaterial>
				<surfaceMaterial>false</surfaceMaterial>
			</AttributeResources>
		</ProductVariation>
)";

// Works on its own copy of the text and replaces the first occurrence only. The searched text must
// be present: find would otherwise return npos, and replace throws std::out_of_range for that
// position. It is used to initialise a constant below, which relies on the red block being
// initialised earlier in this same file.
std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

// A copy of the red block under another identifier.
const std::string kThirdVariation = Replaced(Replaced(kRedBlockVariation, "BLK-30-2", "BLK-30-3"),
                                             "Block 30, red<", "Block 30, red, second<");

// Must also match the file byte for byte. It is the only variation of its family and product, and
// it pairs the surface "Plaster face" with the fill "Plan bond". Removing it therefore clears the
// family's type, the product's family and the surface's fill, which makes three changed entries.
// The surface then passes the effect on to the material "Plaster", to the composite with that skin
// and to the variation using the composite, which makes three affected ones.
const std::string kPaverVariation =
    R"(		<ProductVariation variation_ID="PAV-6-1" type_ID="build" family_ID="PAV" product_ID="PAV-6">
			<variation_icon>variation_paver.png</variation_icon>
			<thickness>6</thickness>
			<variation_tooltip>Paver 6, red</variation_tooltip>
			<color_ID>red</color_ID>
			<layout_ID>running</layout_ID>
			<ElementUsages wall="false" slab="true" roof="false" fill="false" mesh="false" object="false" skylight="false" bitmap2DEnabled="false" empty2DEnabled="false"/>
			<AttributeResources>
				<gsmObject>false</gsmObject>
				<fill2d>Plan bond</fill2d>
				<bitmap2d>false</bitmap2d>
				<composite>false</composite>
				<buildingMaterial>Paver</buildingMaterial>
				<surfaceMaterial>Plaster face</surfaceMaterial>
			</AttributeResources>
		</ProductVariation>
)";

// Cut from the attributes file as text in the last case, so it must match exactly. Its values
// agree with the slab figures that the renaming case loses: 0.06 m times 2000 gives the areal mass
// 120.0, and 120 times 900 is 108000, shown as 108.0. After the renaming the variation still asks
// for "Paver", which no longer exists, so the figures become null.
const std::string kPaverMaterial = R"(			<BuildingMaterial Idx="3" Name="Paver">
				<ID>BM-PV</ID>
				<ManuFacturer>Brenk</ManuFacturer>
				<Description>Clay paver</Description>
				<ConnPriority>4</ConnPriority>
				<CutFill>1</CutFill>
				<CutFillPen>3</CutFillPen>
				<CutFillBackgroundPen>19</CutFillBackgroundPen>
				<CutMaterial>1</CutMaterial>
				<ThermalConductivity>1.0</ThermalConductivity>
				<Density>2000</Density>
				<HeatCapacity>900</HeatCapacity>
			</BuildingMaterial>
)";

// The same material first in its group, its numbers written otherwise.
const std::string kPaverMaterialReformatted =
    R"(			<BuildingMaterial Name="Paver" Idx="3">
				<ID>BM-PV</ID>
				<ManuFacturer>Brenk</ManuFacturer>
				<Description>Clay paver</Description>
				<ConnPriority>04</ConnPriority>
				<CutFill>1</CutFill>
				<CutFillPen>3</CutFillPen>
				<CutFillBackgroundPen>19</CutFillBackgroundPen>
				<CutMaterial>1</CutMaterial>
				<ThermalConductivity>1</ThermalConductivity>
				<Density>2.0e3</Density>
				<HeatCapacity>900.00</HeatCapacity>
			</BuildingMaterial>
)";

// The cases go from single entries to effects that spread through references. For the fill angle
// the one changed fill reaches three variations, two surfaces, three materials and one composite,
// hence 9 affected. For the conductivity, 0.30 / 0.12 = 2.5, and the reported 0.3745 is 1 / (2.5 +
// 0.17); with 0.11 the sum is about 2.897 and the result 0.3452. The last case alters order and
// number spelling only, such as 2000 to 2.0e3, and expects no difference.
INSTANTIATE_TEST_SUITE_P(
    OneEditEach, CatalogueDiffTest,
    ::testing::Values(
        DiffCase{"VariationAdded",
                 {{kProducts, "\t</Variations>", kThirdVariation + "\t</Variations>"}},
                 R"(Variations
  added BLK-30-3  - → new/Brenk_product_DB_Current.xml:74
Summary: 1 added
)"},
        DiffCase{"VariationRemoved",
                 {{kProducts, kRedBlockVariation, ""}},
                 R"(Variations
  removed BLK-30-2  old/Brenk_product_DB_Current.xml:42 → -
Summary: 1 removed
)"},
        // The last variation of its family and product took their links to the tree, and it was
        // the one that bound its surface material's fill at start-up.
        DiffCase{"LastVariationOfAFamilyRemoved",
                 {{kProducts, kPaverVariation, ""}},
                 R"(Product families
  changed PAV  old/Brenk_product_DB_Current.xml:15 → new/Brenk_product_DB_Current.xml:15
    type: "build" → null
Products
  changed PAV-6  old/Brenk_product_DB_Current.xml:21 → new/Brenk_product_DB_Current.xml:21
    family: "PAV" → null
Variations
  removed PAV-6-1  old/Brenk_product_DB_Current.xml:58 → -
  affected BLK-30-1  old/Brenk_product_DB_Current.xml:26 → new/Brenk_product_DB_Current.xml:26
    attributeIds.composites[0]: "Block 30 plastered" (affected)
Surface materials
  changed "Plaster face"  old/brenk_attributes.xml:96 → new/brenk_attributes.xml:96
    fill: "Plan bond" → null
Building materials
  affected "Plaster"  old/brenk_attributes.xml:132 → new/brenk_attributes.xml:132
    cutMaterial: "Plaster face" (changed)
Composites
  affected "Block 30 plastered"  old/brenk_attributes.xml:173 → new/brenk_attributes.xml:173
    skins[0].buildingMaterial: "Plaster" (affected)
Summary: 1 removed, 3 changed, 3 affected
)"},
        DiffCase{"TooltipChanged",
                 {{kProducts, "Block 30, red<", "Block 30, brick red<"}},
                 R"(Variations
  changed BLK-30-2  old/Brenk_product_DB_Current.xml:42 → new/Brenk_product_DB_Current.xml:42
    tooltip: "Block 30, red" → "Block 30, brick red"
Summary: 1 changed
)"},
        DiffCase{"SkinThicknessChanged",
                 {{kAttributes, "<FillThickness>0.015</FillThickness>",
                   "<FillThickness>0.02</FillThickness>"}},
                 R"(Variations
  affected BLK-30-1  old/Brenk_product_DB_Current.xml:26 → new/Brenk_product_DB_Current.xml:26
    attributeIds.composites[0]: "Block 30 plastered" (changed)
Composites
  changed "Block 30 plastered"  old/brenk_attributes.xml:173 → new/brenk_attributes.xml:173
    skins[0].thickness: 0.015 → 0.02
Summary: 1 changed, 1 affected
)"},
        // Every surface takes the fill as its 2D fill, and everything built of them follows.
        DiffCase{"FillLineAngleChanged",
                 {{kAttributes, "<Frequency>0.065</Frequency>\n\t\t\t\t\t\t<Angle>0</Angle>",
                   "<Frequency>0.065</Frequency>\n\t\t\t\t\t\t<Angle>90</Angle>"}},
                 R"(Variations
  affected BLK-30-1  old/Brenk_product_DB_Current.xml:26 → new/Brenk_product_DB_Current.xml:26
    attributeIds.fill2D: "Plan bond" (changed)
    attributeIds.buildingMaterial: "Block 30" (affected)
    attributeIds.surfaceMaterial: "Brick face" (affected)
    attributeIds.composites[0]: "Block 30 plastered" (affected)
  affected BLK-30-2  old/Brenk_product_DB_Current.xml:42 → new/Brenk_product_DB_Current.xml:42
    attributeIds.buildingMaterial: "Block 30" (affected)
  affected PAV-6-1  old/Brenk_product_DB_Current.xml:58 → new/Brenk_product_DB_Current.xml:58
    attributeIds.fill2D: "Plan bond" (changed)
    attributeIds.buildingMaterial: "Paver" (affected)
    attributeIds.surfaceMaterial: "Plaster face" (affected)
Fills
  changed "Plan bond"  old/brenk_attributes.xml:33 → new/brenk_attributes.xml:33
    lines[0].angle: 0.0 → 90.0
Surface materials
  affected "Brick face"  old/brenk_attributes.xml:62 → new/brenk_attributes.xml:62
    fill: "Plan bond" (changed)
  affected "Plaster face"  old/brenk_attributes.xml:96 → new/brenk_attributes.xml:96
    fill: "Plan bond" (changed)
Building materials
  affected "Plaster"  old/brenk_attributes.xml:132 → new/brenk_attributes.xml:132
    cutMaterial: "Plaster face" (affected)
  affected "Block 30"  old/brenk_attributes.xml:145 → new/brenk_attributes.xml:145
    cutMaterial: "Brick face" (affected)
  affected "Paver"  old/brenk_attributes.xml:158 → new/brenk_attributes.xml:158
    cutMaterial: "Brick face" (affected)
Composites
  affected "Block 30 plastered"  old/brenk_attributes.xml:173 → new/brenk_attributes.xml:173
    skins[0].buildingMaterial: "Plaster" (affected)
    skins[1].buildingMaterial: "Block 30" (affected)
Summary: 1 changed, 9 affected
)"},
        // The walls of both blocks are of the material alone, the composite is not built.
        DiffCase{"ThermalConductivityChanged",
                 {{kAttributes, "<ThermalConductivity>0.12<", "<ThermalConductivity>0.11<"}},
                 R"(Variations
  affected BLK-30-1  old/Brenk_product_DB_Current.xml:26 → new/Brenk_product_DB_Current.xml:26
    attributeIds.buildingMaterial: "Block 30" (changed)
    attributeIds.composites[0]: "Block 30 plastered" (affected)
    figures.wall.uValue: 0.3745 → 0.3452
  affected BLK-30-2  old/Brenk_product_DB_Current.xml:42 → new/Brenk_product_DB_Current.xml:42
    attributeIds.buildingMaterial: "Block 30" (changed)
    figures.wall.uValue: 0.3745 → 0.3452
Building materials
  changed "Block 30"  old/brenk_attributes.xml:145 → new/brenk_attributes.xml:145
    thermalConductivity: 0.12 → 0.11
Composites
  affected "Block 30 plastered"  old/brenk_attributes.xml:173 → new/brenk_attributes.xml:173
    skins[1].buildingMaterial: "Block 30" (changed)
Summary: 1 changed, 3 affected
)"},
        DiffCase{"BuildingMaterialRenamed",
                 {{kAttributes, "Name=\"Paver\"", "Name=\"Clay paver\""}},
                 R"(Variations
  affected PAV-6-1  old/Brenk_product_DB_Current.xml:58 → new/Brenk_product_DB_Current.xml:58
    attributeIds.buildingMaterial: "Paver" (removed)
    figures.slab.uValue: 3.704 → null
    figures.slab.arealMass: 120.0 → null
    figures.slab.heatCapacity: 108.0 → null
Building materials
  added "Clay paver"  - → new/brenk_attributes.xml:158
    renamed from "Paver"
  removed "Paver"  old/brenk_attributes.xml:158 → -
    renamed to "Clay paver"
Summary: 1 added, 1 removed, 1 affected
)"},
        DiffCase{
            "AttributeMovedAndNumbersReformatted",
            {{kAttributes, kPaverMaterial, ""},
             {kAttributes, "\t\t\t<BuildingMaterial Idx=\"1\" Name=\"Plaster\">",
              kPaverMaterialReformatted + "\t\t\t<BuildingMaterial Idx=\"1\" Name=\"Plaster\">"},
             {kProducts, "<thickness>6</thickness>", "<thickness>6.0</thickness>"},
             {kProducts, "wall=\"false\" slab=\"true\"", "slab=\"true\" wall=\"false\""}},
            "Summary: the catalogues mean the same\n"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
