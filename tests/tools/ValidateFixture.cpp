/*
 * Keeps a small catalogue as editable text and turns it into a folder that the validator reads.
 * The constructor loads the text and the icon bytes, a test changes them with Replace, and
 * Validate writes everything out before it runs the check. An edit therefore counts from the next
 * Validate on, and one fixture can be validated several times. ProblemsOf and Describe then turn
 * the result into something a test can compare or print.
 */
#include "tests/tools/ValidateFixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/common/TestFiles.hpp"

namespace bpm::testing {

namespace {

// The entries refer to each other by Idx: the composite's skin names building material 1, whose
// CutFill names fill 1, and the surface's FillIndex names fill 1 too. The composite has one skin
// and so two SkinFaceLine elements, one more than its skins. Tests cut and insert whole pieces by
// exact text, line breaks and indentation included, so reformatting this string makes their
// Replace calls fail.
const char* const kAttributes = R"(<?xml version="1.0" encoding="UTF-8"?>
<AttributeFile>
 <RegisteredAttributes>
  <Attributes Type="Fill Types">
   <Fill Idx="1" Name="Vonalas">
    <FillType>VectorFill</FillType>
    <Pattern>FF00FF00FF00FF00</Pattern>
    <Angle>0</Angle>
    <XSpace>1</XSpace>
    <YSpace>1</YSpace>
    <Flags>DrawingFill</Flags>
    <C1><X>0</X><Y>0</Y></C1>
    <C2><X>1</X><Y>1</Y></C2>
    <VectorFillData>
     <OffsetedFillLine>
      <Frequency>0.1</Frequency>
      <Angle>45</Angle>
      <OffsetLine>0</OffsetLine>
      <Offset><X>0</X><Y>0</Y></Offset>
      <LinePartLen>0.2</LinePartLen>
      <LinePartLen>0.1</LinePartLen>
     </OffsetedFillLine>
    </VectorFillData>
   </Fill>
   <Fill Idx="2" Name="Kép">
    <FillType>ImageFill</FillType>
    <Pattern>FFFFFFFFFFFFFFFF</Pattern>
    <Angle>0</Angle>
    <XSpace>1</XSpace>
    <YSpace>1</YSpace>
    <Flags>DrawingFill</Flags>
    <C1><X>0</X><Y>0</Y></C1>
    <C2><X>1</X><Y>1</Y></C2>
    <TextureName>tegla</TextureName>
    <TextureStatus>1</TextureStatus>
    <TextureXSize>1</TextureXSize>
    <TextureYSize>1</TextureYSize>
    <TextureRotAng>0</TextureRotAng>
   </Fill>
  </Attributes>
  <Attributes Type="Surfaces">
   <Material Idx="1" Name="Felület">
    <ImageAttributes>
     <Type>2</Type>
     <AmbientReflection>60</AmbientReflection>
     <DiffuseReflection>80</DiffuseReflection>
     <SpecularReflection>5</SpecularReflection>
     <Transparency>0</Transparency>
     <Shine>12</Shine>
     <TransparencyAttenuation>0</TransparencyAttenuation>
     <EmissionAttenuation>0</EmissionAttenuation>
     <SurfaceColor><Red>65535</Red><Green>0</Green><Blue>0</Blue></SurfaceColor>
     <SpecularColor><Red>0</Red><Green>0</Green><Blue>0</Blue></SpecularColor>
     <EmissionColor><Red>0</Red><Green>0</Green><Blue>0</Blue></EmissionColor>
    </ImageAttributes>
    <FillIndex>1</FillIndex>
    <FillColor>91</FillColor>
    <TextStatus>1</TextStatus>
    <XSize>1</XSize>
    <YSize>1</YSize>
    <RotationAngle>0</RotationAngle>
    <Name>tegla</Name>
   </Material>
  </Attributes>
  <Attributes Type="Building Materials">
   <BuildingMaterial Idx="1" Name="Tégla">
    <ID>BRK-1</ID>
    <ConnPriority>10</ConnPriority>
    <CutFill>1</CutFill>
    <CutFillPen>3</CutFillPen>
    <CutFillBackgroundPen>19</CutFillBackgroundPen>
    <CutMaterial>1</CutMaterial>
    <ThermalConductivity>0.5</ThermalConductivity>
    <Density>1800</Density>
    <HeatCapacity>900</HeatCapacity>
   </BuildingMaterial>
  </Attributes>
  <Attributes Type="Composite Structures">
   <CompositeWall Idx="1" Name="Fal 30">
    <Flags>CompositeWall</Flags>
    <TotalThickness>0.3</TotalThickness>
    <Skin>
     <BuildingMaterialIndex>1</BuildingMaterialIndex>
     <EndFacePen>1</EndFacePen>
     <FillThickness>0.3</FillThickness>
     <FlagBits>SkinIsCore</FlagBits>
    </Skin>
    <SkinFaceLine><LineType>1</LineType><Pen>1</Pen></SkinFaceLine>
    <SkinFaceLine><LineType>1</LineType><Pen>1</Pen></SkinFaceLine>
   </CompositeWall>
  </Attributes>
 </RegisteredAttributes>
</AttributeFile>
)";

// AttributeResources refers to kAttributes by name, not by index, so "Fal 30" or "Tégla" has to be
// spelled alike in both strings; "false" stands where a variation has no such resource. The first
// variation offers wall, slab and fill with two 2D symbols each and the second offers one object,
// which makes 3 * 2 + 1 = 7 selections for a dry run.
const char* const kProducts = R"(<?xml version="1.0" encoding="UTF-8"?>
<Root>
 <Layouts>
  <Layout id="futo" displayName="futókötés"/>
 </Layouts>
 <Colors>
  <Color id="piros" displayName="piros"/>
 </Colors>
 <ProductTypes>
  <ProductType id="magasep" displayName="Magasépítés" icon="tipus.png"/>
 </ProductTypes>
 <ProductFamilies>
  <Family id="fal" displayName="Falazóblokkok" icon="csalad.png"/>
 </ProductFamilies>
 <Products>
  <Product id="p30" displayName="Tégla 30" icon="termek.jpg">
   <website>https://brenk.example/tegla-30</website>
  </Product>
  <Product id="k20" displayName="Kémény 20" icon="termek.jpg"/>
 </Products>
 <Variations>
  <ProductVariation variation_ID="p30-1" type_ID="magasep" family_ID="fal" product_ID="p30">
   <variation_icon>valtozat.png</variation_icon>
   <thickness>30</thickness>
   <variation_tooltip>Tégla 30, piros</variation_tooltip>
   <color_ID>piros</color_ID>
   <layout_ID>futo</layout_ID>
   <ElementUsages wall="true" slab="true" fill="true" bitmap2DEnabled="true"/>
   <AttributeResources>
    <gsmObject>false</gsmObject>
    <fill2d>Vonalas</fill2d>
    <bitmap2d>Kép</bitmap2d>
    <composite>Fal 30</composite>
    <buildingMaterial>Tégla</buildingMaterial>
    <surfaceMaterial>Felület</surfaceMaterial>
   </AttributeResources>
  </ProductVariation>
  <ProductVariation variation_ID="k20-1" type_ID="magasep" family_ID="fal" product_ID="k20">
   <variation_icon>valtozat.png</variation_icon>
   <thickness>20</thickness>
   <variation_tooltip>Kémény 20</variation_tooltip>
   <ElementUsages object="true"/>
   <AttributeResources>
    <gsmObject>Kemeny_20</gsmObject>
    <fill2d>false</fill2d>
    <bitmap2d>false</bitmap2d>
    <composite>false</composite>
    <buildingMaterial>false</buildingMaterial>
    <surfaceMaterial>false</surfaceMaterial>
   </AttributeResources>
  </ProductVariation>
 </Variations>
</Root>
)";

// The file name is the gsmObject of variation k20-1 with ".gsm" added. A test that renames one
// side leaves the object without its library part.
const char* const kLibrary = R"({"parts": [
  {"file": "Kemeny_20.gsm", "id": "{11111111-2222-3333-4444-555555555555}", "a": 0.5, "b": 0.5}
]}
)";

}  // namespace

// The constants are copied into the members, so each fixture edits text of its own and no test
// sees another's faults.
ValidateFixture::ValidateFixture()
    : attributes(kAttributes), products(kProducts), library(kLibrary) {
    // BPM_SOURCE_DIR is set by the build, so the icons are found whatever folder the tests run in.
    const std::filesystem::path sample =
        std::filesystem::path(BPM_SOURCE_DIR) / "data" / "sample" / "Icons";
    // The keys are the icon names that kProducts uses, not the names of the sample's files.
    // Renaming a key alone leaves a reference to a missing icon and an icon that nothing names.
    icons["tipus.png"] = ReadWholeFile(sample / "tipus_magasep.png");
    icons["csalad.png"] = ReadWholeFile(sample / "csalad_mb-fb.png");
    icons["termek.jpg"] = ReadWholeFile(sample / "termek_mb-fb-30.jpg");
    icons["valtozat.png"] = ReadWholeFile(sample / "valtozat_falazat_natur.png");
}

// The ASSERT needs a function that returns void, and it leaves this function alone: after a
// missing `from` the test is marked failed but runs on with the text unchanged.
void ValidateFixture::Replace(std::string& text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    ASSERT_NE(at, std::string::npos) << "the fixture holds no " << from;
    // Just the matched characters go, so `from` can stop in the middle of an element:
    // "<thickness>30" replaced by "<thickness>0" keeps the closing tag that follows.
    text.replace(at, from.size(), to);
}

int ValidateFixture::LineOf(const std::string& text, const std::string& marker) {
    const std::size_t at = text.find(marker);
    if (at == std::string::npos) {
        return 0;
    }
    return 1 +
           static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(at), '\n'));
}

// Can be called again after further edits; the same folder is then filled with the current text.
std::string ValidateFixture::Write() {
    // Clears the icons of an earlier call, since one that was taken out of the map since then
    // would otherwise stay on disk and still be found. On the first call there is nothing to
    // remove, which is no error.
    std::filesystem::remove_all(folder.Path() / "Icons");
    folder.Write("brenk_attributes.xml", attributes);
    folder.Write("Brenk_product_DB_Current.xml", products);
    folder.Write("Brenk_2014.lib", library);
    // The folder is made even when the map is empty, and before the loop writes into it.
    std::filesystem::create_directories(folder.Path() / "Icons");
    for (const auto& [name, bytes] : icons) {
        folder.Write("Icons/" + name, bytes);
    }
    return folder.Path().string();
}

brenk::validate::Validation ValidateFixture::Validate(bool dryRun, unsigned jobs) {
    brenk::validate::ValidationOptions options;
    // Write runs at each call, so the validator sees the text as it is now.
    options.dataFolder = Write();
    options.dryRun = dryRun;
    options.jobs = jobs;
    return brenk::validate::ValidateCatalogue(options);
}

// Returns copies in the report's order, so the result stays usable after a temporary Validation is
// gone.
std::vector<brenk::validate::Problem> ProblemsOf(const brenk::validate::Validation& validation,
                                                 brenk::validate::ProblemKind kind) {
    std::vector<brenk::validate::Problem> found;
    for (const auto& problem : validation.problems.All()) {
        if (problem.kind == kind) {
            found.push_back(problem);
        }
    }
    return found;
}

// Gives an empty string for a validation without problems. The ids of a problem are left out, so
// two reports that differ in ids alone read the same here.
std::string Describe(const brenk::validate::Validation& validation) {
    std::ostringstream text;
    for (const auto& problem : validation.problems.All()) {
        text << problem.location.file << ':' << problem.location.line << ':'
             << problem.location.column << ' ' << SeverityName(problem.severity) << ' '
             << KindName(problem.kind) << ' ' << problem.message << '\n';
    }
    return text.str();
}

}  // namespace bpm::testing
