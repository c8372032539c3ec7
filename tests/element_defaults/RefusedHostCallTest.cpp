#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "platform/simulator/SimulatedProject.hpp"
#include "tests/element_defaults/ElementDefaultsFixture.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

using Visit = void (ApplyVariationUsage::*)(const ProductVariation&, int);

// What of the clean run's project a refused call leaves out; the host does nothing else for it.
enum class LeavesOut {
    Everything,   // the setter stops there: the project stays as it was
    Nothing,      // the setter goes on and ends as the clean run does
    TheToolbox,   // the toolbox switch
    TheRequest,   // the settings request
    TheDefaults,  // the tool's defaults and parameters (the skylight's one change)
};

// A setter's host call, the n-th of its operation in the setter's run.
struct SetterCall {
    HostOperation operation;
    std::size_t nth;
    LeavesOut leavesOut;
    bool last = false;  // refused, it is the run's last call (always so for Everything)
};

struct ToolCalls {
    const char* name;
    Visit visit;
    ElementType tool;
    std::vector<SetterCall> calls;  // every host call the tool's setter makes
};

const std::vector<SetterCall> BasicToolCalls = {
    {HostOperation::GetElementDefaults, 1, LeavesOut::Everything},
    {HostOperation::ChangeElementDefaults, 1, LeavesOut::Everything},
    {HostOperation::SetToolbox, 1, LeavesOut::TheToolbox},
    {HostOperation::OpenToolSettings, 1, LeavesOut::TheRequest},
};

const ToolCalls Tools[] = {
    {"Wall", &ApplyVariationUsage::VisitWall, ElementType::Wall, BasicToolCalls},
    {"Slab", &ApplyVariationUsage::VisitSlab, ElementType::Slab, BasicToolCalls},
    {"Roof", &ApplyVariationUsage::VisitRoof, ElementType::Roof, BasicToolCalls},
    {"Fill", &ApplyVariationUsage::VisitFill, ElementType::Fill, BasicToolCalls},
    {"Mesh", &ApplyVariationUsage::VisitMesh, ElementType::Mesh, BasicToolCalls},
    // The confirmed object settings set the whole tool again, so the refusals before them leave
    // the same defaults; a refused identifier opens the settings of the tool's current part, and
    // refused settings are not confirmed ones.
    {"Object",
     &ApplyVariationUsage::VisitObject,
     ElementType::Object,
     {{HostOperation::GetElementDefaults, 1, LeavesOut::Everything},
      {HostOperation::GetLibraryPart, 1, LeavesOut::Nothing},
      {HostOperation::GetLibraryPartParameters, 1, LeavesOut::Everything},
      {HostOperation::ChangeElementDefaults, 1, LeavesOut::Nothing},
      {HostOperation::ReleaseParameterList, 1, LeavesOut::Nothing},
      {HostOperation::SetToolbox, 1, LeavesOut::TheToolbox},
      {HostOperation::OpenObjectSettings, 1, LeavesOut::TheRequest, true},
      {HostOperation::ChangeElementDefaults, 2, LeavesOut::Nothing},
      {HostOperation::ReleaseParameterList, 2, LeavesOut::Nothing}}},
    {"Skylight",
     &ApplyVariationUsage::VisitSkylight,
     ElementType::Skylight,
     {{HostOperation::GetElementDefaults, 1, LeavesOut::Everything},
      {HostOperation::GetLibraryPartParameters, 1, LeavesOut::Everything},
      {HostOperation::ChangeElementDefaults, 1, LeavesOut::TheDefaults},
      {HostOperation::ReleaseParameterList, 1, LeavesOut::Nothing},
      {HostOperation::OpenToolSettings, 1, LeavesOut::TheRequest},
      {HostOperation::SetToolbox, 1, LeavesOut::TheToolbox}}},
};

struct RefusalCase {
    std::string name;
    const ToolCalls* tool;
    SetterCall call;
};

void PrintTo(const RefusalCase& testCase, std::ostream* stream) {
    *stream << testCase.name;
}

std::vector<RefusalCase> EveryRefusal() {
    std::vector<RefusalCase> cases;
    for (const ToolCalls& tool : Tools) {
        for (const SetterCall& call : tool.calls) {
            std::string name = std::string(tool.name) + "_" +
                               platform::OperationName(call.operation) + "_" +
                               std::to_string(call.nth);
            cases.push_back({std::move(name), &tool, call});
        }
    }
    return cases;
}

// The clean run of the tool's operation, then the same run from the same project with one call
// refused.
class RefusedHostCallTest : public ElementDefaultsTest,
                            public ::testing::WithParamInterface<RefusalCase> {
protected:
    void Run() { (Applier().*GetParam().tool->visit)(variation, 1); }
    // Compared as plain objects, whose equality ignores the order of the members.
    json ProjectNow() const { return json::parse(platform::ProjectToJson(host.Project()).dump()); }
};

TEST_P(RefusedHostCallTest, TheOneLineNamesToolCallAndCodeAndNothingElseChanges) {
    const ToolCalls& tool = *GetParam().tool;
    const SetterCall& refused = GetParam().call;
    SetSentinelDefaults(tool.tool);
    Applier();
    // The runs change nothing of the project but the defaults, the toolbox and the requests.
    const json initial = ProjectNow();
    const platform::ElementDefaults startDefaults = host.Project().defaults;

    Run();
    ASSERT_TRUE(ErrorLines().empty());
    const std::vector<std::string> cleanCalls = CallNames();
    const json clean = ProjectNow();
    std::vector<std::string> setterCalls;
    for (const std::string& call : cleanCalls) {
        if (call != "SearchAttribute" && call != "SearchLibraryPart") {
            setterCalls.push_back(call);
        }
    }
    std::vector<std::string> listed;
    for (const SetterCall& call : tool.calls) {
        listed.push_back(platform::OperationName(call.operation));
    }
    ASSERT_EQ(setterCalls, listed) << "the table names every call of the tool's setter";

    host.Project().defaults = startDefaults;
    host.Project().toolbox.reset();
    host.Project().requests.clear();
    ASSERT_EQ(ProjectNow(), initial);
    const std::size_t before = CountOf(refused.operation);
    host.Log().ClearCalls();
    host.Log().FailCall(refused.operation, platform::ErrIO, before + refused.nth);
    Run();

    EXPECT_EQ(ErrorLines(),
              std::vector<std::string>{RefusalLine(tool.tool, refused.operation, "0x80BB0008")});

    // The calls are the clean run's, up to the refused one where the run ends there.
    std::vector<std::string> expectedCalls = cleanCalls;
    json expected = clean;
    const std::string toolName = platform::FindTool(tool.tool)->name;
    if (refused.last || refused.leavesOut == LeavesOut::Everything) {
        std::size_t seen = 0;
        for (std::size_t index = 0; index < cleanCalls.size(); ++index) {
            if (cleanCalls[index] == platform::OperationName(refused.operation) &&
                ++seen == refused.nth) {
                expectedCalls.resize(index + 1);
                break;
            }
        }
    }
    switch (refused.leavesOut) {
        case LeavesOut::Everything:
            expected = initial;
            break;
        case LeavesOut::Nothing:
            break;
        case LeavesOut::TheToolbox:
            expected["toolbox"] = initial["toolbox"];
            break;
        case LeavesOut::TheRequest:
            expected["requests"] = initial["requests"];
            break;
        case LeavesOut::TheDefaults:
            expected["defaults"][toolName] = initial["defaults"][toolName];
            break;
    }
    EXPECT_EQ(CallNames(), expectedCalls);
    EXPECT_EQ(ProjectNow(), expected);
}

INSTANTIATE_TEST_SUITE_P(EveryToolAndCall, RefusedHostCallTest, ::testing::ValuesIn(EveryRefusal()),
                         CaseName());

class RefusedObjectCallTest : public ElementDefaultsTest {};

TEST_F(RefusedObjectCallTest, OnlyTheFirstOfSeveralRefusalsIsTold) {
    host.Log().FailAlways(HostOperation::ChangeElementDefaults, platform::ErrGeneral);
    host.Log().FailNext(HostOperation::SetToolbox, platform::ErrBadParameter);

    Applier().VisitObject(variation, 0);

    EXPECT_EQ(ErrorLines(),
              std::vector<std::string>{RefusalLine(
                  ElementType::Object, HostOperation::ChangeElementDefaults, "0x80BB0001")});
    EXPECT_EQ(CountOf(HostOperation::ChangeElementDefaults), 2u);
}

TEST_F(RefusedObjectCallTest, CancelledObjectSettingsAreTheUsersChoiceAndNotTold) {
    host.Log().FailNext(HostOperation::OpenObjectSettings, platform::ErrCancelled);

    Applier().VisitObject(variation, 0);

    EXPECT_TRUE(ErrorLines().empty());
    EXPECT_EQ(DefaultFields(ElementType::Object)["libraryPartIndex"], PartIndex);
    EXPECT_EQ(Toolbox(), ElementType::Object);
}

}  // namespace
}  // namespace bpm::testing
