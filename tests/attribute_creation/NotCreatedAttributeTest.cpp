/*
 * Checks what an import leaves behind when an attribute cannot be created: its status, the index
 * its users get, the text on the error stream and the calls that reach the host. The parameterised
 * test may first put a surface of the same name into the simulated project, then spoils the import
 * with a long texture name or a queued host error, and imports the surface through a building
 * material. The count tests use lists too long for the host's counters and expect a refusal before
 * any create call.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <ostream>
#include <string>

#include "tests/attribute_creation/ImportFixture.hpp"

namespace bpm::testing {
namespace {

using platform::AttributeType;
using platform::HostOperation;
using valkor::ac::interop::ImportStatus;

// The project may already hold an attribute of the name (from an earlier run) at this index.
constexpr std::int16_t kEarlierIndex = 9;

// Puts the attribute straight into the project's store instead of importing it, so no create call
// is logged; the zero call count in the composite test depends on that.
void RestoreEarlier(platform::SimulatedArchiCAD& host, AttributeType type, const char* name) {
    platform::StoredAttribute stored;
    stored.record.header.type = type;
    stored.record.header.index = kEarlierIndex;
    stored.name = GS::UniString(name);
    host.Project().attributes.Restore(stored);
}

struct NotCreatedCase {
    const char* name;
    bool projectHoldsIt;
    bool textureTooLong;                       // otherwise the host refuses it
    std::optional<HostOperation> refusedCall;  // answers ErrGeneral once
    std::string line;                          // on the error stream
};

void PrintTo(const NotCreatedCase& c, std::ostream* out) {
    *out << c.name;
}

class NotCreatedSurface : public ImportTest,
                          public ::testing::WithParamInterface<NotCreatedCase> {};

// A building material's cut surface that is not created refers to the project's surface of
// that name, never to index 0 while the project has one.
TEST_P(NotCreatedSurface, ResolvesToTheProjectsAttributeOfItsNameOrZero) {
    const NotCreatedCase& example = GetParam();
    if (example.projectHoldsIt) {
        RestoreEarlier(host, AttributeType::SurfaceMaterial, "Vakolat");
    }
    // The error is used up by the first matching call. The surface is imported before the building
    // material that refers to it, so the surface takes the error and the material is still
    // created.
    if (example.refusedCall) {
        host.Log().FailNext(*example.refusedCall, platform::ErrGeneral);
    }
    auto plaster = Surface(L"Vakolat");
    if (example.textureTooLong) {
        plaster->textureName = std::wstring(256, L'x');
    }
    auto ceramic = Material(L"Kerámia", nullptr, plaster);

    context.Import(ceramic);

    const std::int16_t expected = example.projectHoldsIt ? kEarlierIndex : 0;
    EXPECT_EQ(context.IndexOf(plaster), expected);
    EXPECT_EQ(Created(AttributeType::BuildingMaterial, L"Kerámia")
                  .record.buildingMaterial.cutMaterialIndex,
              expected);
    // The whole stream is compared, so the building material must add no line of its own when its
    // surface is not created.
    EXPECT_EQ(errors.str(), example.line + "Vakolat\n");
    const platform::StoredAttribute* kept = Stored(AttributeType::SurfaceMaterial, L"Vakolat");
    EXPECT_EQ(kept != nullptr, example.projectHoldsIt);
}

// An import tries to create first and overwrites when the name is taken, so the OverwriteRefused
// case needs a project that holds the name.
INSTANTIATE_TEST_SUITE_P(
    Cases, NotCreatedSurface,
    ::testing::Values(
        NotCreatedCase{"TooLongTextureInAProjectThatHoldsIt", true, true, std::nullopt,
                       "Texture name too long for the host (at most 255 UTF-16 units) in "
                       "attribute: "},
        NotCreatedCase{"TooLongTextureInANewProject", false, true, std::nullopt,
                       "Texture name too long for the host (at most 255 UTF-16 units) in "
                       "attribute: "},
        NotCreatedCase{"CreateRefusedInAProjectThatHoldsIt", true, false,
                       HostOperation::CreateAttribute,
                       "Host refused to create surface material (error code 0x80BB0001): "},
        NotCreatedCase{"CreateRefusedInANewProject", false, false, HostOperation::CreateAttribute,
                       "Host refused to create surface material (error code 0x80BB0001): "},
        NotCreatedCase{"OverwriteRefused", true, false, HostOperation::OverwriteAttribute,
                       "Host refused to overwrite surface material (error code 0x80BB0001): "}),
    [](const ::testing::TestParamInfo<NotCreatedCase>& info) { return info.param.name; });

using CountRefusal = ImportTest;

// 40,000 skins wrap the host's 16-bit skin count; the composite is refused before the host is
// called, and refers to the project's composite of its name or to none.
TEST_F(CountRefusal, TooManySkinsAreRefusedBeforeTheCall) {
    // The pass without the attribute comes first, because both passes share one host and a
    // restored attribute stays in its project.
    for (const bool projectHoldsIt : {false, true}) {
        if (projectHoldsIt) {
            RestoreEarlier(host, AttributeType::Composite, "Fal 30");
        }
        errors.str("");
        valkor::ac::interop::Model2APIImporterContext fresh(errors);
        fresh.SetVisitor(std::make_unique<valkor::ac::interop::detail::Model2APIVisitor>(&fresh));
        auto brick = Material(L"Tégla");
        // A composite needs one more line component than it has skins, so 40001 go with the 40000
        // skins and only the skin count is left to refuse.
        auto wall = Composite(L"Fal 30", {}, 40001);
        wall->skins.assign(40000, {brick, 0.1, 1, 0});

        EXPECT_EQ(fresh.Import(wall), ImportStatus::NotCreated);

        EXPECT_EQ(fresh.IndexOf(wall), projectHoldsIt ? kEarlierIndex : 0);
        EXPECT_EQ(errors.str(),
                  "Too many skins for the host (at most 32767) in composite: Fal 30\n");
        EXPECT_EQ(CountOf(HostOperation::CreateAttribute), 0U) << projectHoldsIt;
        // The count is checked before the skins are followed, so their building material is not
        // imported either.
        EXPECT_EQ(fresh.Find(brick), nullptr);
    }
}

TEST_F(CountRefusal, ALineOfMoreDashesThanTheHostCountsIsRefused) {
    auto fill = Named<valkor::ac::VectorFillAttribute>(L"Sűrű");
    valkor::ac::VectorFillLine line;
    // Each dash and each gap is one part: 16384 + 16384 = 32768, one more than a signed 16-bit
    // count holds.
    line.dashes.assign(16384, 0.1);
    line.gaps.assign(16384, 0.1);
    fill->lines = {line};

    EXPECT_EQ(context.Import(fill), ImportStatus::NotCreated);

    EXPECT_EQ(errors.str(),
              "Too many dashes in a fill line for the host (at most 16383) in fill: Sűrű\n");
    EXPECT_EQ(CountOf(HostOperation::CreateAttribute), 0U);

    // 16383 pairs give 32766 parts, which still fits, so a line exactly at the limit must be
    // created.
    line.dashes.resize(16383);
    line.gaps.resize(16383);
    auto limit = Named<valkor::ac::VectorFillAttribute>(L"Határ");
    limit->lines = {line};
    EXPECT_EQ(context.Import(limit), ImportStatus::Created);
    EXPECT_EQ(Created(AttributeType::Fill, L"Határ").fillLines.at(0).partCount, 32766);
}

}  // namespace
}  // namespace bpm::testing
