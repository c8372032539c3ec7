/*
 * Checks the importer context's own bookkeeping: the table from attribute to index and guid, the
 * last status, and the refusal of calls it cannot serve. Import looks in the table first and goes
 * through the visitor to the host only for an attribute that is not there yet. Attributes that
 * refer to others import those first and then ask for their index, so a reference that stays
 * unregistered stops the referrer. Several tests compare the length of the host's call log to
 * prove that nothing was sent.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "support/ValkorException.hpp"
#include "tests/attribute_creation/ImportFixture.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;
using namespace valkor::ac::interop;

using platform::AttributeType;
using platform::HostOperation;
using ::testing::ElementsAre;

// A fill of none of the three kinds: its Accept calls no Visit.
class UnknownFill : public FillAttribute {};

using ImporterContext = ImportTest;

TEST_F(ImporterContext, SecondImportMakesNoHostCallAndAnswersAlreadyImported) {
    auto fill = Named<VectorFillAttribute>(L"Vonalas");

    EXPECT_EQ(context.Import(fill), ImportStatus::Created);
    const std::size_t callsAfterFirst = host.Log().Calls().size();
    EXPECT_EQ(context.Import(fill), ImportStatus::AlreadyImported);

    // The whole log is compared, not just the create calls, so a lookup in the host would be
    // noticed too.
    EXPECT_EQ(host.Log().Calls().size(), callsAfterFirst);
    EXPECT_EQ(context.LastStatus(), ImportStatus::AlreadyImported);
    EXPECT_EQ(context.IndexOf(fill), Created(AttributeType::Fill, L"Vonalas").Index());
}

TEST_F(ImporterContext, FillSharedByTwoMaterialsIsCreatedOnceAndItsIndexReused) {
    auto fill = Named<VectorFillAttribute>(L"Vonalas");
    // Without this fill the shared one would get index 1, which could also come from simply being
    // first; index 2 proves that the right entry was used.
    context.Import(Named<SymbolFillAttribute>(L"Első"));  // the shared fill gets index 2
    context.Import(Surface(L"Tégla", fill));
    context.Import(Material(L"Kerámia", fill));

    EXPECT_THAT(CreateCalls(), ElementsAre("type=fill name=Első", "type=fill name=Vonalas",
                                           "type=surfaceMaterial name=Tégla",
                                           "type=buildingMaterial name=Kerámia"));
    EXPECT_EQ(context.IndexOf(fill), 2);
    EXPECT_EQ(Created(AttributeType::SurfaceMaterial, L"Tégla").record.material.fillIndex, 2);
    EXPECT_EQ(
        Created(AttributeType::BuildingMaterial, L"Kerámia").record.buildingMaterial.cutFillIndex,
        2);
}

TEST_F(ImporterContext, IndexOfAnAttributeNotImportedThrows) {
    auto fill = Named<VectorFillAttribute>(L"Vonalas");
    try {
        // IndexOf throws for an unknown attribute, where Find answers null.
        context.IndexOf(fill);
        FAIL() << "no exception";
    } catch (const ValkorException& error) {
        EXPECT_STREQ(error.what(), "Attribute not imported yet :(");
    }
}

TEST_F(ImporterContext, RegisterReplacesTheEntryAndSetsTheLastStatus) {
    auto fill = Named<VectorFillAttribute>(L"Vonalas");
    // Register writes to the table directly, without the host, so the indexes 7 and 9 need not
    // exist in the project.
    context.Register(fill, {7, {}}, ImportStatus::Overwritten);
    context.Register(fill, {9, {}}, ImportStatus::OverwriteFailed);

    EXPECT_EQ(context.IndexOf(fill), 9);
    EXPECT_EQ(context.LastStatus(), ImportStatus::OverwriteFailed);
    EXPECT_EQ(context.Import(fill), ImportStatus::AlreadyImported);
    EXPECT_EQ(host.Log().Calls().size(), 0U);
}

TEST_F(ImporterContext, UnhandledClassLeavesTheTableAndTheLastStatusAlone) {
    auto fill = Named<VectorFillAttribute>(L"Vonalas");
    context.Import(fill);
    // The repeated import sets a status other than Created, so the check below can tell an
    // untouched status from a new one.
    context.Import(fill);  // last status: AlreadyImported

    auto unknown = Named<UnknownFill>(L"Ismeretlen");
    // No Visit runs for this class, so Import returns the status left by the previous import.
    // Whether the attribute was really imported can be seen only from Find.
    EXPECT_EQ(context.Import(unknown), ImportStatus::AlreadyImported);
    EXPECT_EQ(context.Find(unknown), nullptr);
}

TEST_F(ImporterContext, ReferenceThatCannotBeImportedThrowsAndCreatesNothingForTheReferrer) {
    auto before = Named<SymbolFillAttribute>(L"Előtte");
    context.Import(before);
    auto surface = Surface(L"Tégla", Named<UnknownFill>(L"Ismeretlen"));

    EXPECT_THROW(
        {
            try {
                // The surface asks for its fill first. That import registers nothing, and the
                // index lookup that follows throws before the surface's create call.
                context.Import(surface);
            } catch (const ValkorException& error) {
                EXPECT_STREQ(error.what(), "Attribute not imported yet :(");
                // The inner handler checks the text and passes the exception on, since
                // EXPECT_THROW checks only the type.
                throw;
            }
        },
        ValkorException);
    EXPECT_EQ(Stored(AttributeType::SurfaceMaterial, L"Tégla"), nullptr);
    EXPECT_NE(Stored(AttributeType::Fill, L"Előtte"), nullptr);
    EXPECT_EQ(context.Find(surface), nullptr);
}

TEST_F(ImporterContext, MisuseIsRefusedWithoutTouchingTheHost) {
    EXPECT_THROW(context.Import(nullptr), std::invalid_argument);

    // A context has no visitor until SetVisitor is called, and Import refuses to work before that.
    Model2APIImporterContext withoutVisitor;
    EXPECT_THROW(withoutVisitor.Import(Named<VectorFillAttribute>(L"Vonalas")), std::logic_error);
    EXPECT_EQ(host.Log().Calls().size(), 0U);
}

// A plain TEST, because the ImportTest fixture would install a simulated host for the duration of
// the test.
TEST(ImporterContextWithoutHost, ImportNeedsAnInstalledHost) {
    Model2APIImporterContext context;
    context.SetVisitor(std::make_unique<detail::Model2APIVisitor>(&context));
    EXPECT_THROW(context.Import(Named<VectorFillAttribute>(L"Vonalas")), std::logic_error);
}

}  // namespace
}  // namespace bpm::testing
