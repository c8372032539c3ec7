#include <gtest/gtest.h>

#include <algorithm>

#include "platform/host/Handle.hpp"
#include "tests/element_defaults/ElementDefaultsFixture.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

using bpm::testing::PrintTo;

using Visit = void (ApplyVariationUsage::*)(const ProductVariation&, int);

// The text for a name whose inModel flag is cleared. A name that is in the model but not in the
// project gives "Could not find index of" instead.
const std::string MissingBuildingMaterialReference =
    "Could not find reference for: Tégla! (could be name mismatch or lacking attribute)";

// The fill searches among the host's attribute searches.
std::vector<std::string> FillSearches(const std::vector<std::string>& searches) {
    // The prefix ends with a space so that only the whole type name matches, not a longer one that
    // starts with the same letters.
    std::vector<std::string> fills;
    for (const std::string& search : searches) {
        if (search.starts_with("type=fill ")) {
            fills.push_back(search);
        }
    }
    return fills;
}

bool Contains(const std::vector<std::string>& searches, const std::string& search) {
    return std::find(searches.begin(), searches.end(), search) != searches.end();
}

// --- the structure of walls, slabs and roofs

// One of the applier's operations and the tool it sets.
struct VisitCase {
    const char* name;
    // A pointer to member, so a case needs an applier object to be called on; the int is the 2D
    // symbol mode.
    Visit visit;
    ElementType tool;
};

const VisitCase StructureCases[] = {
    {"Wall", &ApplyVariationUsage::VisitWall, ElementType::Wall},
    {"Slab", &ApplyVariationUsage::VisitSlab, ElementType::Slab},
    {"Roof", &ApplyVariationUsage::VisitRoof, ElementType::Roof},
};

// Runs walls, slabs and roofs through the same expectations, since all three choose between a
// building material and a composite in the same way.
class StructureTest : public ElementDefaultsTest, public ::testing::WithParamInterface<VisitCase> {
protected:
    // The outer parentheses are required: a call binds tighter than .*, so without them the
    // pointer itself would be called.
    void Run() { (Applier().*GetParam().visit)(variation, 1); }
    // Reduced to the fields that tell the two structures apart, so one expected value fits all
    // three tools although their fill and surface fields differ.
    json Structure() const {
        json fields = DefaultFields(GetParam().tool);
        return {{"structure", fields["structure"]},
                {"buildingMaterialIndex", fields["buildingMaterialIndex"]},
                {"compositeIndex", fields["compositeIndex"]},
                {"thickness", fields["thickness"]}};
    }
};

// Only the building material and the thickness are written; compositeIndex must still hold its
// sentinel value. The search loop also proves that the composites are not even asked for once a
// building material is found.
TEST_P(StructureTest, BuildingMaterialWinsAndNoCompositeIsLookedUp) {
    const json before = SetSentinelDefaults(GetParam().tool);

    Run();

    EXPECT_EQ(Structure(), (json{{"structure", "basic"},
                                 {"buildingMaterialIndex", BuildingMaterialIndex},
                                 {"compositeIndex", before["compositeIndex"]},
                                 {"thickness", 0.3}}));
    for (const std::string& search : AttributeSearches()) {
        EXPECT_FALSE(search.starts_with("type=composite")) << search;
    }
    EXPECT_TRUE(ErrorLines().empty());
    EXPECT_EQ(Toolbox(), GetParam().tool);
}

// A composite is written without a thickness, so that field and the building material index keep
// their sentinels. Only the first composite is tried: Falazat B must not appear among the
// searches. The missing building material is reported even though the fallback succeeds.
TEST_P(StructureTest, MissingBuildingMaterialFallsBackToTheFirstCompositeWithoutThickness) {
    const json before = SetSentinelDefaults(GetParam().tool);
    Scene(BuildingMaterialName).inModel = false;

    Run();

    EXPECT_EQ(Structure(), (json{{"structure", "composite"},
                                 {"buildingMaterialIndex", before["buildingMaterialIndex"]},
                                 {"compositeIndex", FirstCompositeIndex},
                                 {"thickness", before["thickness"]}}));
    EXPECT_FALSE(Contains(AttributeSearches(), "type=composite name=Falazat B"));
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{MissingBuildingMaterialReference});
}

// A building material that is found with thickness 0 does not fall back to a composite. The
// operation ends before the defaults are read, and no error line is written.
TEST_P(StructureTest, BuildingMaterialWithoutThicknessChangesNothing) {
    variation.thickness = 0;

    Run();

    EXPECT_EQ(CountOf(HostOperation::GetElementDefaults), 0u);
    EXPECT_EQ(Toolbox(), std::nullopt);
    EXPECT_TRUE(ErrorLines().empty());
}

// With the list of composites empty there is nothing to fall back to and nothing more to report,
// so the building material's line stands alone.
TEST_P(StructureTest, NeitherStructureFoundChangesNothing) {
    Scene(BuildingMaterialName).inModel = false;
    variation.attributeIds.composites.clear();

    Run();

    EXPECT_EQ(CountOf(HostOperation::GetElementDefaults), 0u);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{MissingBuildingMaterialReference});
}

INSTANTIATE_TEST_SUITE_P(StructuredTools, StructureTest, ::testing::ValuesIn(StructureCases),
                         CaseName());

// --- the 2D symbol modes

const json SlabAndRoofCommon = {
    {"structure", "basic"},       {"buildingMaterialIndex", BuildingMaterialIndex},
    {"thickness", 0.3},           {"surfaceMaterialIndex", SurfaceIndex},
    {"surfaceMaterialSwitch", 1}, {"furtherField", 1}};
// Leaves out fillIndex, the one field that depends on the mode; the cases patch it in.
const json FillCommon = {
    {"firstOwnField", 0}, {"fillPrefix", 0}, {"furtherShortField", 0}, {"furtherField", 1}};
// The variation's single thickness goes into both thickness fields. fillIndex is absent because
// mode 0 must leave it as it was.
const json MeshCommon = {{"buildingMaterialIndex", BuildingMaterialIndex},
                         {"surfaceMaterialIndex", SurfaceIndex},
                         {"surfaceMaterialSwitch", 1},
                         {"meshSwitch", 1},
                         {"thickness", 0.3},
                         {"secondThickness", 0.3},
                         {"fillPrefix", 0},
                         {"fillIndexSwitch", 0}};
// Written exactly as the host's log records a search, so the strings can be compared whole.
const std::string VectorFillSearch = "type=fill name=Tégla 2D";
const std::string ImageFillSearch = "type=fill name=Tégla kép";

// One operation in one symbol mode: 0 for none, 1 for the vector symbol, 2 for the bitmap.
struct SymbolCase {
    const char* name;
    Visit visit;
    ElementType tool;
    int mode;
    // An empty list is an expectation too: this mode must not search for any fill.
    std::vector<std::string> fillSearches;
    json changed;  // null: no host call at all
};

// The tools do not treat a mode alike. In mode 1 a slab turns its fill on without a search and
// sets fillIndexSwitch to 1, while a roof searches for the vector fill and writes its index. In
// mode 2 a slab uses the image fill, but a roof ends up with the same fields as in mode 0. Fill
// and mesh search in both modes and differ only in the index they write.
const SymbolCase SymbolCases[] = {
    {"SlabNone",
     &ApplyVariationUsage::VisitSlab,
     ElementType::Slab,
     0,
     {},
     Patched(SlabAndRoofCommon, {{"fillSwitch", 0}, {"fillIndexSwitch", 1}})},
    {"SlabVector",
     &ApplyVariationUsage::VisitSlab,
     ElementType::Slab,
     1,
     {},
     Patched(SlabAndRoofCommon, {{"fillSwitch", 1}, {"fillPrefix", 0}, {"fillIndexSwitch", 1}})},
    {"SlabBitmap",
     &ApplyVariationUsage::VisitSlab,
     ElementType::Slab,
     2,
     {ImageFillSearch},
     Patched(SlabAndRoofCommon, {{"fillSwitch", 1},
                                 {"fillPrefix", 0},
                                 {"fillIndex", ImageFillIndex},
                                 {"fillIndexSwitch", 0}})},
    {"RoofNone",
     &ApplyVariationUsage::VisitRoof,
     ElementType::Roof,
     0,
     {},
     Patched(SlabAndRoofCommon, {{"fillSwitchFirst", 0}, {"fillSwitchSecond", 0}})},
    {"RoofVector",
     &ApplyVariationUsage::VisitRoof,
     ElementType::Roof,
     1,
     {VectorFillSearch},
     Patched(SlabAndRoofCommon, {{"fillSwitchFirst", 1},
                                 {"fillSwitchSecond", 1},
                                 {"fillPrefix", 0},
                                 {"fillIndex", VectorFillIndex}})},
    {"RoofBitmap",
     &ApplyVariationUsage::VisitRoof,
     ElementType::Roof,
     2,
     {},
     Patched(SlabAndRoofCommon, {{"fillSwitchFirst", 0}, {"fillSwitchSecond", 0}})},
    {"FillNone", &ApplyVariationUsage::VisitFill, ElementType::Fill, 0, {}, nullptr},
    {"FillVector",
     &ApplyVariationUsage::VisitFill,
     ElementType::Fill,
     1,
     {VectorFillSearch},
     Patched(FillCommon, {{"fillIndex", VectorFillIndex}})},
    {"FillBitmap",
     &ApplyVariationUsage::VisitFill,
     ElementType::Fill,
     2,
     {ImageFillSearch},
     Patched(FillCommon, {{"fillIndex", ImageFillIndex}})},
    {"MeshNone", &ApplyVariationUsage::VisitMesh, ElementType::Mesh, 0, {}, MeshCommon},
    {"MeshVector",
     &ApplyVariationUsage::VisitMesh,
     ElementType::Mesh,
     1,
     {VectorFillSearch},
     Patched(MeshCommon, {{"fillIndex", VectorFillIndex}})},
    {"MeshBitmap",
     &ApplyVariationUsage::VisitMesh,
     ElementType::Mesh,
     2,
     {ImageFillSearch},
     Patched(MeshCommon, {{"fillIndex", ImageFillIndex}})},
};

class SymbolModeTest : public ElementDefaultsTest,
                       public ::testing::WithParamInterface<SymbolCase> {};

// Compares all fields, not just the listed ones, so a stray write fails as well. For MeshNone this
// means that fillIndex must still equal its sentinel.
TEST_P(SymbolModeTest, WritesTheChosenSymbolsFill) {
    const json before = SetSentinelDefaults(GetParam().tool);

    (Applier().*GetParam().visit)(variation, GetParam().mode);

    EXPECT_EQ(FillSearches(AttributeSearches()), GetParam().fillSearches);
    EXPECT_TRUE(ErrorLines().empty());
    // A null entry means that the mode gives the tool nothing to do, so the log must be empty: no
    // read of the defaults and no toolbox switch either.
    if (GetParam().changed.is_null()) {
        EXPECT_TRUE(host.Log().Calls().empty());
        EXPECT_EQ(DefaultFields(GetParam().tool), before);
    } else {
        EXPECT_EQ(DefaultFields(GetParam().tool), Patched(before, GetParam().changed));
        EXPECT_EQ(Toolbox(), GetParam().tool);
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, SymbolModeTest, ::testing::ValuesIn(SymbolCases), CaseName());

// --- what stops an operation

TEST_F(ElementDefaultsTest, SlabWithoutItsSurfaceMaterialChangesNothingAndSkipsTheStructure) {
    // The surface is still in the model, so its name reaches the host's search and fails there,
    // which gives the "index" text.
    Scene(SurfaceName).inProject = false;

    Applier().VisitSlab(variation, 1);

    // The surface is the only search: the slab stops on it before it looks for a building
    // material. Mode 1 adds no fill search for slabs.
    EXPECT_EQ(AttributeSearches(),
              std::vector<std::string>{"type=surfaceMaterial name=Tégla felület"});
    EXPECT_EQ(CountOf(HostOperation::GetElementDefaults), 0u);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Could not find index of Tégla felület! (not "
                                                     "imported to AC plan correctly?)"});
}

// Missing from the model this time, so the error is the "reference" text instead of the "index"
// one used for the project.
TEST_F(ElementDefaultsTest, MeshWithoutItsSurfaceMaterialReportsItAndChangesNothing) {
    Scene(SurfaceName).inModel = false;

    Applier().VisitMesh(variation, 1);

    EXPECT_EQ(CountOf(HostOperation::GetElementDefaults), 0u);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Could not find reference for: Tégla "
                                                     "felület! (could be name mismatch or lacking "
                                                     "attribute)"});
}

// Fixes the order of the look-ups: building material, then the thickness check, then the surface.
// With thickness 0 only the first of them leaves a search in the log.
TEST_F(ElementDefaultsTest, MeshWithoutThicknessStopsBeforeTheSurfaceMaterial) {
    variation.thickness = 0;

    Applier().VisitMesh(variation, 0);

    EXPECT_EQ(AttributeSearches(), std::vector<std::string>{"type=buildingMaterial name=Tégla"});
    EXPECT_EQ(CountOf(HostOperation::GetElementDefaults), 0u);
}

// A fill tool has nothing to set without its fill, so one failed look-up ends the operation with
// one error line.
TEST_F(ElementDefaultsTest, FillWithoutItsFillInTheProjectChangesNothing) {
    Scene(VectorFillName).inProject = false;

    Applier().VisitFill(variation, 1);

    EXPECT_EQ(CountOf(HostOperation::GetElementDefaults), 0u);
    EXPECT_EQ(ErrorLines().size(), 1u);
}

// A missing fill does not stop a slab at once: the structure is still looked up, and each failure
// adds its line in turn, fill, building material, composite. Nothing is written in the end because
// no structure was found.
TEST_F(ElementDefaultsTest, ReportLinesFollowTheOrderOfTheLookUps) {
    Scene(ImageFillName).inProject = false;
    Scene(BuildingMaterialName).inModel = false;
    Scene(FirstCompositeName).inProject = false;

    Applier().VisitSlab(variation, 2);

    EXPECT_EQ(ErrorLines(),
              (std::vector<std::string>{
                  "Could not find index of Tégla kép! (not imported to AC plan correctly?)",
                  MissingBuildingMaterialReference,
                  "Could not find index of Falazat A! (not imported to AC plan correctly?)"}));
    EXPECT_EQ(CountOf(HostOperation::GetElementDefaults), 0u);
}

// --- library parts

const VisitCase PartCases[] = {
    {"Object", &ApplyVariationUsage::VisitObject, ElementType::Object},
    {"Skylight", &ApplyVariationUsage::VisitSkylight, ElementType::Skylight},
};

class LibraryPartToolTest : public ElementDefaultsTest,
                            public ::testing::WithParamInterface<VisitCase> {
protected:
    // The mode is passed because the shared signature asks for it; no expectation of these tests
    // depends on it.
    void Run() { (Applier().*GetParam().visit)(variation, 2); }
};

TEST_P(LibraryPartToolTest, SetsTheToolToTheVariationsPart) {
    const std::size_t handles = GS::LiveHandleCount();
    const std::size_t locations = IO::Location::LiveCount();

    Run();

    EXPECT_EQ(DefaultFields(GetParam().tool)["libraryPartIndex"], PartIndex);
    EXPECT_EQ(Toolbox(), GetParam().tool);
    EXPECT_TRUE(ErrorLines().empty());
    EXPECT_EQ(GS::LiveHandleCount(), handles);
    EXPECT_EQ(IO::Location::LiveCount(), locations);
}

// The name matches no part in the scene. Unlike a missing attribute this leaves no error line, and
// the single search is the only trace in the log.
TEST_P(LibraryPartToolTest, MissingPartDoesNothingSilently) {
    variation.attributeIds.gsmObject = L"Nincs ilyen";

    Run();

    EXPECT_EQ(CallNames(), std::vector<std::string>{"SearchLibraryPart"});
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_P(LibraryPartToolTest, FailedParameterQueryIsReportedAndChangesNothing) {
    const json before = SetSentinelDefaults(GetParam().tool);
    host.Log().FailAlways(HostOperation::GetLibraryPartParameters, platform::ErrGeneral);

    Run();

    EXPECT_EQ(DefaultFields(GetParam().tool), before);
    EXPECT_EQ(Toolbox(), std::nullopt);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(ErrorLines(),
              std::vector<std::string>{RefusalLine(
                  GetParam().tool, HostOperation::GetLibraryPartParameters, "0x80BB0001")});
}

// 252 units is the shortest name over the limit of 251. The name is refused before any host call,
// and the message repeats all 252 letters, which shows that it was not shortened to fit.
TEST_P(LibraryPartToolTest, TooLongPartNameIsReportedAndNotCut) {
    variation.attributeIds.gsmObject = std::wstring(252, L'x');

    Run();

    EXPECT_TRUE(host.Log().Calls().empty());
    EXPECT_EQ(ErrorLines(),
              std::vector<std::string>{
                  "Library part name too long for the host (at most 251 UTF-16 units): " +
                  std::string(252, 'x')});
}

INSTANTIATE_TEST_SUITE_P(PartTools, LibraryPartToolTest, ::testing::ValuesIn(PartCases),
                         CaseName());

}  // namespace
}  // namespace bpm::testing
