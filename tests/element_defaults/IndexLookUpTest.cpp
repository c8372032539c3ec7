/*
 * Tests how names become host indexes: attribute names through the per-kind look-ups, and library
 * part names through LibraryPartIndex. An attribute look-up has two stages, first the attribute
 * file and then a search in the project, and each stage has its own error message. The
 * parameterised tests run every kind through both stages by switching off one side of the scene.
 * The tests compare the returned index together with the error text or the host's call log, so a
 * needless search or a missing report is caught too.
 */
#include <gtest/gtest.h>

#include "platform/host/Handle.hpp"
#include "support/TextConversion.hpp"
#include "tests/element_defaults/ElementDefaultsFixture.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

using bpm::testing::PrintTo;

using LookUp = std::int16_t (ApplyVariationUsage::*)(const std::wstring&);

// One attribute kind: the member function under test, the name given to it, and the index and host
// search expected in return.
struct LookUpCase {
    const char* name;
    LookUp lookUp;
    std::wstring attribute;
    std::int16_t index;
    std::string search;  // what the host is asked for
};

// The two fill rows share one function and one search type, so it has to find both vector and
// image fills. The composite row uses the second composite, which a look-up that just took the
// first would get wrong.
const LookUpCase LookUpCases[] = {
    {"VectorFill", &ApplyVariationUsage::LookUpFillIndex, VectorFillName, VectorFillIndex,
     "type=fill name=Tégla 2D"},
    {"ImageFill", &ApplyVariationUsage::LookUpFillIndex, ImageFillName, ImageFillIndex,
     "type=fill name=Tégla kép"},
    {"SurfaceMaterial", &ApplyVariationUsage::LookUpSurfaceMaterialIndex, SurfaceName, SurfaceIndex,
     "type=surfaceMaterial name=Tégla felület"},
    {"BuildingMaterial", &ApplyVariationUsage::LookUpBuildingMaterialIndex, BuildingMaterialName,
     BuildingMaterialIndex, "type=buildingMaterial name=Tégla"},
    {"Composite", &ApplyVariationUsage::LookUpCompositeIndex, SecondCompositeName,
     SecondCompositeIndex, "type=composite name=Falazat B"},
};

class IndexLookUpTest : public ElementDefaultsTest,
                        public ::testing::WithParamInterface<LookUpCase> {
protected:
    // The outer parentheses are needed because a call binds tighter than the member pointer
    // operator. Applier() builds the scene here at the latest, so tests change the scene before
    // calling Run.
    std::int16_t Run(const std::wstring& name) { return (Applier().*GetParam().lookUp)(name); }
    std::string Utf8Name() const { return valkor::ToUtf8(GetParam().attribute); }
};

TEST_P(IndexLookUpTest, AsksTheProjectForTheAttributeOfItsKind) {
    EXPECT_EQ(Run(GetParam().attribute), GetParam().index);
    EXPECT_EQ(AttributeSearches(), std::vector<std::string>{GetParam().search});
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_P(IndexLookUpTest, NameMissingFromTheAttributeFileIsReportedWithoutAskingTheHost) {
    // The project still has the attribute, so a host search would have found it; -1 with no search
    // shows that the attribute file is consulted first.
    Scene(GetParam().attribute).inModel = false;

    EXPECT_EQ(Run(GetParam().attribute), -1);
    EXPECT_TRUE(AttributeSearches().empty());
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Could not find reference for: " + Utf8Name() +
                                                     "! (could be name mismatch or lacking "
                                                     "attribute)"});
}

TEST_P(IndexLookUpTest, AttributeMissingFromTheProjectIsReported) {
    // The attribute file still has the name, so the look-up passes the first stage and fails in
    // the second, with the other message.
    Scene(GetParam().attribute).inProject = false;

    EXPECT_EQ(Run(GetParam().attribute), -1);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Could not find index of " + Utf8Name() +
                                                     "! (not imported to AC plan correctly?)"});
}

TEST_P(IndexLookUpTest, FailedSearchIsReportedLikeAMissingAttribute) {
    // Builds the scene before the failure is armed. The attribute exists on both sides, so only
    // the failed search can cause the -1.
    Applier();
    host.Log().FailNext(HostOperation::SearchAttribute, platform::ErrGeneral);

    EXPECT_EQ(Run(GetParam().attribute), -1);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Could not find index of " + Utf8Name() +
                                                     "! (not imported to AC plan correctly?)"});
}

TEST_P(IndexLookUpTest, EmptyNameFindsNothingSilently) {
    EXPECT_EQ(Run(L""), -1);
    // Covers host calls of every sort, so building the scene must not leave any in the log either.
    EXPECT_TRUE(host.Log().Calls().empty());
    EXPECT_TRUE(ErrorLines().empty());
}

// The case names become part of the test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Kinds, IndexLookUpTest, ::testing::ValuesIn(LookUpCases), CaseName());

TEST_F(ElementDefaultsTest, LookUpsKeepToTheirOwnKind) {
    // The name exists, but as a surface material. It also begins with the building material's
    // name, Tégla, so a match on the beginning alone would show up here.
    EXPECT_EQ(Applier().LookUpBuildingMaterialIndex(SurfaceName), -1);
    EXPECT_EQ(ErrorLines(), std::vector<std::string>{"Could not find reference for: Tégla "
                                                     "felület! (could be name mismatch or lacking "
                                                     "attribute)"});
}

TEST_F(ElementDefaultsTest, FirstCompositeIsTheOnlyOneLookedUp) {
    EXPECT_EQ(Applier().LookUpFirstCompositeIndex(variation), FirstCompositeIndex);
    EXPECT_EQ(AttributeSearches(), std::vector<std::string>{"type=composite name=Falazat A"});

    // The variation is passed with each call, so this edit takes effect without a new applier.
    // Clearing the log keeps the first search out of the check below.
    variation.attributeIds.composites.clear();
    host.Log().ClearCalls();
    EXPECT_EQ(Applier().LookUpFirstCompositeIndex(variation), -1);
    EXPECT_TRUE(host.Log().Calls().empty());
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(ElementDefaultsTest, ApplierWithoutAttributeDatabaseFindsNoReference) {
    // A null database gives the same message as a name missing from the file. This applier is not
    // the fixture's, so its text is read directly, including the line end that ErrorLines() would
    // strip.
    ApplyVariationUsage bare(nullptr);

    EXPECT_EQ(bare.LookUpCompositeIndex(FirstCompositeName), -1);
    EXPECT_EQ(bare.ErrorText(),
              "Could not find reference for: Falazat A! (could be name mismatch "
              "or lacking attribute)\n");
}

class LibraryPartIndexTest : public ElementDefaultsTest {
protected:
    // A name of `units` UTF-16 units ending in a surrogate pair, so that units and code points
    // differ; its part is in the library.
    std::wstring LongName(std::size_t units) {
        // Two units are reserved for the pair, so units must be at least 2 or the unsigned
        // subtraction wraps. For 251 this gives 249 letters plus the pair: 251 units but 250 code
        // points.
        std::wstring name(units - 2, L'K');
        name += L"\xD83C\xDFE0";
        platform::LibraryPart longPart = part;
        // A different index, 5 instead of 4, shows which of the two parts a search found.
        longPart.index = PartIndex + 1;
        longPart.uniqueId = "{long}";
        longPart.file = GS::UniString(name + L".gsm");
        host.Project().library.RestorePart(longPart);
        return name;
    }
};

TEST_F(LibraryPartIndexTest, SearchesTheFileNameExactlyAndDeletesTheAttachedLocation) {
    // Counted before the look-up, so an equal count afterwards means no location object was left
    // behind.
    const std::size_t locations = IO::Location::LiveCount();

    EXPECT_EQ(Applier().LibraryPartIndex(PartName), PartIndex);

    const auto searches = host.Log().CallsOf(HostOperation::SearchLibraryPart);
    ASSERT_EQ(searches.size(), 1u);
    EXPECT_EQ(searches[0].arguments, "file=Kémény D20.gsm ignoreCase=0 reportDuplicates=0");
    EXPECT_EQ(IO::Location::LiveCount(), locations);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(LibraryPartIndexTest, MissingPartIsZeroWithoutReport) {
    // Differs from the stored name only in case. Here 0 stands for not found, whereas the
    // attribute look-ups return -1 and report most misses.
    EXPECT_EQ(Applier().LibraryPartIndex(L"kémény d20"), 0);
    EXPECT_EQ(Applier().LibraryPartIndex(L""), 0);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(LibraryPartIndexTest, LongestNameThatFitsTheHostsFieldIsSearched) {
    // With the four units of .gsm the file name comes to 255 units; one more in the next test
    // makes 256.
    const std::wstring name = LongName(251);

    EXPECT_EQ(Applier().LibraryPartIndex(name), PartIndex + 1);
    EXPECT_TRUE(ErrorLines().empty());
}

TEST_F(LibraryPartIndexTest, LongerNameIsReportedAndNotSearched) {
    // The part is in the library under this name, so the 0 comes from the length check and not
    // from a search that found nothing.
    const std::wstring name = LongName(252);

    EXPECT_EQ(Applier().LibraryPartIndex(name), 0);

    EXPECT_EQ(CountOf(HostOperation::SearchLibraryPart), 0u);
    EXPECT_EQ(ErrorLines(),
              std::vector<std::string>{
                  "Library part name too long for the host (at most 251 UTF-16 units): " +
                  valkor::ToUtf8(name)});
}

}  // namespace
}  // namespace bpm::testing
