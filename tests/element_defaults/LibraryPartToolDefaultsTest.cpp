#include <gtest/gtest.h>

#include <functional>

#include "element_defaults/ToolDefaults.hpp"
#include "platform/host/Handle.hpp"
#include "platform/simulator/ParameterLists.hpp"
#include "tests/element_defaults/ElementDefaultsFixture.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

using bpm::testing::PrintTo;

class ObjectDefaultsTest : public ElementDefaultsTest {};

TEST_F(ObjectDefaultsTest, SetsThePartThenLetsTheUserConfirmItsSettings) {
    const std::size_t handles = GS::LiveHandleCount();
    const std::size_t locations = IO::Location::LiveCount();

    const ToolDefaultsResult result = SetObjectDefaults(PartIndex);

    EXPECT_EQ(result.code, NoError);
    EXPECT_EQ(result.refused.operation, nullptr);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{
                               "GetElementDefaults", "GetLibraryPart", "GetLibraryPartParameters",
                               "ChangeElementDefaults", "ReleaseParameterList", "STBX", "OBJS",
                               "ChangeElementDefaults", "ReleaseParameterList"}));
    const auto settings = host.Log().CallsOf(HostOperation::OpenObjectSettings);
    ASSERT_EQ(settings.size(), 1u);
    EXPECT_EQ(settings[0].arguments, std::string("tool=object id=") + PartId);
    EXPECT_EQ(DefaultFields(ElementType::Object)["libraryPartIndex"], PartIndex);
    EXPECT_EQ(Parameters(ElementType::Object), platform::ParametersToJson(part.parameters));
    EXPECT_EQ(GS::LiveHandleCount(), handles);
    EXPECT_EQ(IO::Location::LiveCount(), locations);
}

// FailNext refuses only the first change, so the one after the confirmed settings still goes
// through and has to write the complete set of part fields over the sentinel values.
TEST_F(ObjectDefaultsTest, ConfirmedSettingsBecomeTheDefaultsEvenWhenTheFirstChangeWasRefused) {
    SetSentinelDefaults(ElementType::Object);
    host.Log().FailNext(HostOperation::ChangeElementDefaults, platform::ErrGeneral);

    SetObjectDefaults(PartIndex);

    EXPECT_EQ(DefaultFields(ElementType::Object), PartFields);
    EXPECT_EQ(Parameters(ElementType::Object), platform::ParametersToJson(part.parameters));
}

TEST_F(ObjectDefaultsTest, CancelledSettingsKeepThePartWithoutChangingAgain) {
    host.Log().FailNext(HostOperation::OpenObjectSettings, platform::ErrCancelled);
    const std::size_t handles = GS::LiveHandleCount();

    const ToolDefaultsResult result = SetObjectDefaults(PartIndex);

    EXPECT_EQ(result.code, platform::ErrCancelled);
    EXPECT_EQ(result.refused.operation, nullptr) << "a cancel is the user's choice";
    EXPECT_EQ(CountOf(HostOperation::ChangeElementDefaults), 1u);
    EXPECT_EQ(CountOf(HostOperation::ReleaseParameterList), 1u);
    EXPECT_EQ(DefaultFields(ElementType::Object)["libraryPartIndex"], PartIndex);
    EXPECT_EQ(Toolbox(), ElementType::Object);
    EXPECT_EQ(GS::LiveHandleCount(), handles);
}

TEST_F(ObjectDefaultsTest, SkylightRequestsItsSettingsBeforeSwitchingAndAnswersTheSwitch) {
    host.Log().FailNext(HostOperation::SetToolbox, platform::ErrBadParameter);

    const ToolDefaultsResult result = SetSkylightDefaults(PartIndex);

    EXPECT_EQ(result.code, platform::ErrBadParameter);
    EXPECT_EQ(CallNames(), (std::vector<std::string>{
                               "GetElementDefaults", "GetLibraryPartParameters",
                               "ChangeElementDefaults", "ReleaseParameterList", "SETD", "STBX"}));
    EXPECT_EQ(Parameters(ElementType::Skylight), platform::ParametersToJson(part.parameters));
}

struct PartToolCase {
    const char* name;
    ElementType tool;
    std::function<ToolDefaultsResult(std::int32_t)> set;
};

const PartToolCase PartToolCases[] = {
    {"Object", ElementType::Object, SetObjectDefaults},
    {"Skylight", ElementType::Skylight, SetSkylightDefaults},
};

class PartParametersTest : public ElementDefaultsTest,
                           public ::testing::WithParamInterface<PartToolCase> {};

TEST_P(PartParametersTest, FailedParameterQueryChangesNothing) {
    const json before = SetSentinelDefaults(GetParam().tool);
    host.Log().FailNext(HostOperation::GetLibraryPartParameters, platform::ErrNotFound);
    const std::size_t handles = GS::LiveHandleCount();
    const std::size_t locations = IO::Location::LiveCount();

    const ToolDefaultsResult result = GetParam().set(PartIndex);

    EXPECT_STREQ(result.refused.operation, "GetLibraryPartParameters");
    EXPECT_EQ(result.code, platform::ErrNotFound);
    EXPECT_EQ(CountOf(HostOperation::ChangeElementDefaults), 0u);
    EXPECT_EQ(DefaultFields(GetParam().tool), before);
    EXPECT_EQ(Toolbox(), std::nullopt);
    EXPECT_TRUE(Requests().empty());
    EXPECT_EQ(GS::LiveHandleCount(), handles);
    EXPECT_EQ(IO::Location::LiveCount(), locations);
}

TEST_P(PartParametersTest, UnknownPartIsAFailedParameterQuery) {
    const ToolDefaultsResult result = GetParam().set(PartIndex + 100);

    // The object tool reads the part's record first, which the host refuses already.
    EXPECT_NE(result.refused.operation, nullptr);
    EXPECT_EQ(result.code, platform::ErrNotFound);
    EXPECT_EQ(CountOf(HostOperation::GetLibraryPartParameters), 1u);
    EXPECT_EQ(CountOf(HostOperation::ChangeElementDefaults), 0u);
    EXPECT_TRUE(Requests().empty());
}

INSTANTIATE_TEST_SUITE_P(PartTools, PartParametersTest, ::testing::ValuesIn(PartToolCases),
                         CaseName());

}  // namespace
}  // namespace bpm::testing
