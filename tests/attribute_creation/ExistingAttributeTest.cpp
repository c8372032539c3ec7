/*
 * Checks what an import does when the project already holds an attribute of the same name, and
 * which guid the model receives. The importer tries to create first; when the name is taken, the
 * configuration's policy decides whether the stored data is overwritten or kept. The parameterised
 * test runs that decision through a table of cases, and the two guid tests follow the identifier
 * from the project to the model and the importer's table.
 */
#include <gtest/gtest.h>

#include <boost/uuid/uuid_io.hpp>
#include <optional>
#include <ostream>
#include <string>

#include "platform/host/Guid.hpp"
#include "platform/simulator/GuidText.hpp"
#include "tests/attribute_creation/ImportFixture.hpp"

namespace bpm::testing {
namespace {

using namespace valkor;
using namespace valkor::ac;
using namespace valkor::ac::interop;

using platform::AttributeType;
using platform::HostOperation;

// 00112233-4455-6677-8899-aabbccddeeff in the host's layout.
const API_Guid existingGuid{
    0x00112233U, 0x4455U, 0x6677U, {0x88, 0x99, 0xaa, 0xbb, 0xcc, 0xdd, 0xee, 0xff}};

// The project holds the surface material "Tégla" at index 5 with existingGuid.
void RestoreExistingSurface(platform::SimulatedArchiCAD& host) {
    // Value initialisation leaves the shine at 0. The test imports a surface with shine 40, so the
    // stored value tells whether the old data was kept or replaced.
    platform::StoredAttribute stored{};
    stored.record.header.type = AttributeType::SurfaceMaterial;
    stored.record.header.index = 5;
    stored.record.header.guid = existingGuid;
    stored.name = GS::UniString("Tégla");
    host.Project().attributes.Restore(stored);
}

// Gives the same answer for every attribute, so a case controls the decision with one number: in
// the table below 1 overwrites and 0 keeps what exists.
class FixedPolicy : public Model2APIImporterContext::ImportConfiguration {
public:
    explicit FixedPolicy(int policy) : policy(policy) {}
    int ExistingAttributePolicy(const AttributeAPIResourceBase&) const override { return policy; }

private:
    int policy;
};

struct ExistingCase {
    const char* name;
    bool exists;                               // the project holds "Tégla" at index 5
    int policy;                                // the configuration's answer
    std::optional<HostOperation> failingCall;  // answers a general failure once
    // Expected both from Import and from LastStatus afterwards.
    ImportStatus status;
    // Counts attempts, so an overwrite that fails still makes one call.
    std::size_t overwriteCalls;
    // 0 when the project gave no index because the create failed.
    std::int16_t index;
    std::int16_t storedShine;  // what the project holds afterwards
};

// GoogleTest finds this overload through the namespace of ExistingCase and prints the name instead
// of the raw bytes of the case.
void PrintTo(const ExistingCase& c, std::ostream* out) {
    *out << c.name;
}

class ExistingAttribute : public ImportTest, public ::testing::WithParamInterface<ExistingCase> {};

TEST_P(ExistingAttribute, CreateOrOverwriteGivesStatusIndexAndData) {
    const ExistingCase& example = GetParam();
    if (example.exists) {
        RestoreExistingSurface(host);
    }
    // The failure has to be queued before the import and applies to the next call of that
    // operation only.
    if (example.failingCall) {
        host.Log().FailNext(*example.failingCall, platform::ErrGeneral);
    }
    // The configuration is passed to the constructor, so the fixture's context cannot be used
    // here. The visitor needs the address of its context and is therefore set in a second step.
    Model2APIImporterContext policed(errors, std::make_unique<FixedPolicy>(example.policy));
    policed.SetVisitor(std::make_unique<detail::Model2APIVisitor>(&policed));
    auto surface = Surface(L"Tégla");
    surface->shine = 40;

    EXPECT_EQ(policed.Import(surface), example.status);

    // One create is attempted in every case, even when the attribute exists, because the host's
    // answer is what reveals the taken name.
    EXPECT_EQ(CountOf(HostOperation::CreateAttribute), 1U);
    EXPECT_EQ(CountOf(HostOperation::OverwriteAttribute), example.overwriteCalls);
    EXPECT_EQ(policed.IndexOf(surface), example.index);
    EXPECT_EQ(policed.LastStatus(), example.status);
    const platform::StoredAttribute* stored = Stored(AttributeType::SurfaceMaterial, L"Tégla");
    if (example.index == 0) {
        EXPECT_EQ(stored, nullptr);
    } else {
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->Index(), example.index);
        EXPECT_EQ(stored->record.material.shine, example.storedShine);
    }
}

// In "ExistingIsOverwritten" the create finds the name taken, policy 1 leads to one overwrite, and
// index 5 stays while the shine goes from 0 to 40. In "OverwriteFails" the same path ends with the
// old shine 0, still at index 5.
INSTANTIATE_TEST_SUITE_P(
    Cases, ExistingAttribute,
    ::testing::Values(ExistingCase{"New", false, 1, std::nullopt, ImportStatus::Created, 0, 1, 40},
                      ExistingCase{"ExistingIsOverwritten", true, 1, std::nullopt,
                                   ImportStatus::Overwritten, 1, 5, 40},
                      ExistingCase{"OverwriteFails", true, 1, HostOperation::OverwriteAttribute,
                                   ImportStatus::OverwriteFailed, 1, 5, 0},
                      ExistingCase{"PolicyKeepsTheExisting", true, 0, std::nullopt,
                                   ImportStatus::Created, 0, 5, 0},
                      ExistingCase{"CreateFailsOtherwise", false, 1, HostOperation::CreateAttribute,
                                   ImportStatus::Created, 0, 0, 0}),
    [](const ::testing::TestParamInfo<ExistingCase>& info) { return info.param.name; });

using ProjectGuid = ImportTest;

TEST_F(ProjectGuid, ExistingGuidReachesTheModelInRfcByteOrder) {
    RestoreExistingSurface(host);
    auto surface = Surface(L"Tégla");

    context.Import(surface);

    // The host keeps the first three guid fields as integers. On a little-endian machine a plain
    // copy of the bytes would make the text begin with 33221100, so the conversion has to reorder
    // them.
    EXPECT_EQ(boost::uuids::to_string(surface->guid), "00112233-4455-6677-8899-aabbccddeeff");
    EXPECT_EQ(context.Find(surface)->guid, existingGuid);  // the table keeps the host's layout
}

TEST_F(ProjectGuid, NewAttributeGetsTheGuidTheProjectGaveIt) {
    auto fill = Named<VectorFillAttribute>(L"Vonalas");

    context.Import(fill);

    const API_Guid& projectGuid = Created(AttributeType::Fill, L"Vonalas").Guid();
    // The guid is not known in advance, so the model's text is compared with the text of the guid
    // found in the project.
    EXPECT_EQ(boost::uuids::to_string(fill->guid), platform::GuidToString(projectGuid));
    EXPECT_EQ(context.Find(fill)->guid, projectGuid);
}

}  // namespace
}  // namespace bpm::testing
