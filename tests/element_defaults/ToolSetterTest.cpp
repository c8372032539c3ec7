#include <gtest/gtest.h>

#include <functional>

#include "element_defaults/ToolDefaults.hpp"
#include "platform/host/Handle.hpp"
#include "tests/element_defaults/ElementDefaultsFixture.hpp"

namespace bpm::testing {
namespace {

using namespace brenk;

using bpm::testing::PrintTo;

// The toolbox switch and the requests, in the order the host received them.
std::vector<std::string> RequestOrder(const std::vector<std::string>& calls) {
    std::vector<std::string> requests;
    for (const std::string& call : calls) {
        // Requests() does not list the toolbox switch, so its place relative to SETD or OBJS can
        // only be read from the call names.
        if (call == "STBX" || call == "SETD" || call == "OBJS") {
            requests.push_back(call);
        }
    }
    return requests;
}

struct ToolCase {
    const char* name;
    ElementType tool;
    std::function<GSErrCode()> set;  // the tool's setter with arguments the scene satisfies
    std::vector<std::string> requestOrder;
    // What Requests() should return: each request together with the tool it was sent for.
    std::vector<platform::InterfaceRequest> requests;
    bool changeFailureStops;  // a refused change call ends the setter
};

const ToolCase ToolCases[] = {
    {"Wall",
     ElementType::Wall,
     [] { return SetWallDefaults(false, 9, 30).code; },
     {"STBX", "SETD"},
     {{"SETD", ElementType::Wall}},
     true},
    {"Slab",
     ElementType::Slab,
     [] { return SetSlabDefaults(false, 9, 30, 7, 5).code; },
     {"STBX", "SETD"},
     {{"SETD", ElementType::Slab}},
     true},
    {"Roof",
     ElementType::Roof,
     [] { return SetRoofDefaults(true, 11, 30, 7, 3).code; },
     {"STBX", "SETD"},
     {{"SETD", ElementType::Roof}},
     true},
    {"Fill",
     ElementType::Fill,
     [] { return SetFillDefaults(5).code; },
     {"STBX", "SETD"},
     {{"SETD", ElementType::Fill}},
     true},
    {"Mesh",
     ElementType::Mesh,
     [] { return SetMeshDefaults(9, 30, 7, 3).code; },
     {"STBX", "SETD"},
     {{"SETD", ElementType::Mesh}},
     true},
    {"Object",
     ElementType::Object,
     [] { return SetObjectDefaults(PartIndex).code; },
     {"STBX", "OBJS"},
     {{"OBJS", ElementType::Object}},
     false},
    {"Skylight",
     ElementType::Skylight,
     [] { return SetSkylightDefaults(PartIndex).code; },
     {"SETD", "STBX"},
     {{"SETD", ElementType::Skylight}},
     false},
};

class ToolFrameTest : public ElementDefaultsTest, public ::testing::WithParamInterface<ToolCase> {};

// The call order is checked apart from the requests, and the first call must be the read of the
// defaults, since every change builds on the current values. The live counts must return to where
// they began.
TEST_P(ToolFrameTest, SwitchesTheToolboxAndSendsTheRequestsInTheToolsOrder) {
    const std::size_t handles = GS::LiveHandleCount();
    const std::size_t locations = IO::Location::LiveCount();

    EXPECT_EQ(GetParam().set(), NoError);

    EXPECT_EQ(Toolbox(), GetParam().tool);
    EXPECT_EQ(Requests(), GetParam().requests);
    EXPECT_EQ(RequestOrder(CallNames()), GetParam().requestOrder);
    EXPECT_EQ(CallNames().front(), "GetElementDefaults");
    EXPECT_EQ(GS::LiveHandleCount(), handles);
    EXPECT_EQ(IO::Location::LiveCount(), locations);
}

// The log must hold the failed read and nothing else, so even the part tools may not query
// parameters after it.
TEST_P(ToolFrameTest, FailedDefaultsQueryEndsItBeforeAnyChange) {
    const json before = SetSentinelDefaults(GetParam().tool);
    host.Log().FailNext(HostOperation::GetElementDefaults, platform::ErrGeneral);

    EXPECT_EQ(GetParam().set(), platform::ErrGeneral);

    EXPECT_EQ(CallNames(), std::vector<std::string>{"GetElementDefaults"});
    EXPECT_EQ(DefaultFields(GetParam().tool), before);
    EXPECT_EQ(Toolbox(), std::nullopt);
    EXPECT_TRUE(Requests().empty());
}

// Basic tools return the change's error and leave the toolbox alone. Object and skylight carry on
// to the switch and their request. Handles are counted on both paths, because a parameter list
// must be released after a refused change too.
TEST_P(ToolFrameTest, RefusedChangeEndsOnlyTheBasicTools) {
    host.Log().FailNext(HostOperation::ChangeElementDefaults, platform::ErrGeneral);
    const std::size_t handles = GS::LiveHandleCount();

    const GSErrCode result = GetParam().set();

    if (GetParam().changeFailureStops) {
        EXPECT_EQ(result, platform::ErrGeneral);
        EXPECT_EQ(Toolbox(), std::nullopt);
        EXPECT_TRUE(Requests().empty());
        EXPECT_TRUE(RequestOrder(CallNames()).empty());
    } else {
        EXPECT_EQ(Toolbox(), GetParam().tool);
        EXPECT_EQ(Requests(), GetParam().requests);
    }
    EXPECT_EQ(GS::LiveHandleCount(), handles);
}

INSTANTIATE_TEST_SUITE_P(AllTools, ToolFrameTest, ::testing::ValuesIn(ToolCases), CaseName());

// What a setter writes, as the fields that change against defaults that no setter would write.
struct FieldCase {
    const char* name;
    ElementType tool;
    std::function<void()> set;
    // Only the fields the setter writes; the test lays them over the sentinel defaults to get the
    // full expected state.
    json changed;
};

// The surface material and the structure of slabs and roofs, as the cases below write them.
const json SurfacedBasic = {{"structure", "basic"},       {"buildingMaterialIndex", 9},
                            {"thickness", 0.25},          {"surfaceMaterialIndex", 7},
                            {"surfaceMaterialSwitch", 1}, {"furtherField", 1}};
// Has no thickness and no building material index: with a composite the thickness argument of 25
// is not written.
const json SurfacedComposite = {{"structure", "composite"},
                                {"compositeIndex", 11},
                                {"surfaceMaterialIndex", 7},
                                {"surfaceMaterialSwitch", 1},
                                {"furtherField", 1}};
// The argument 25 arrives as 0.25 in both thickness fields. fillIndex is left out because it is
// written only when a fill is given.
const json MeshBase = {{"buildingMaterialIndex", 9},
                       {"surfaceMaterialIndex", 7},
                       {"surfaceMaterialSwitch", 1},
                       {"meshSwitch", 1},
                       {"thickness", 0.25},
                       {"secondThickness", 0.25},
                       {"fillPrefix", 0},
                       {"fillIndexSwitch", 0}};

// The last argument selects the fill, and its special values differ by tool. For slabs -1 turns
// the fill off, 0 turns it on without writing an index, and 5 writes index 5. For roofs 0 already
// means off. For meshes 0 keeps the index that was there, and 3 replaces it. The first argument of
// the wall, slab and roof setters chooses the composite when true, and the second is then the
// composite's index, as with 11.
const FieldCase FieldCases[] = {
    {"WallBasic",
     ElementType::Wall,
     [] { SetWallDefaults(false, 9, 25); },
     {{"structure", "basic"}, {"buildingMaterialIndex", 9}, {"thickness", 0.25}}},
    {"WallComposite",
     ElementType::Wall,
     [] { SetWallDefaults(true, 11, 25); },
     {{"structure", "composite"}, {"compositeIndex", 11}}},
    {"SlabWithoutFill", ElementType::Slab, [] { SetSlabDefaults(false, 9, 25, 7, -1); },
     Patched(SurfacedBasic, {{"fillSwitch", 0}, {"fillIndexSwitch", 1}})},
    {"SlabVectorSymbol", ElementType::Slab, [] { SetSlabDefaults(true, 11, 25, 7, 0); },
     Patched(SurfacedComposite, {{"fillSwitch", 1}, {"fillPrefix", 0}, {"fillIndexSwitch", 1}})},
    {"SlabWithFill", ElementType::Slab, [] { SetSlabDefaults(false, 9, 25, 7, 5); },
     Patched(SurfacedBasic,
             {{"fillSwitch", 1}, {"fillPrefix", 0}, {"fillIndex", 5}, {"fillIndexSwitch", 0}})},
    {"RoofWithoutFill", ElementType::Roof, [] { SetRoofDefaults(false, 9, 25, 7, 0); },
     Patched(SurfacedBasic, {{"fillSwitchFirst", 0}, {"fillSwitchSecond", 0}})},
    {"RoofWithFill", ElementType::Roof, [] { SetRoofDefaults(true, 11, 25, 7, 3); },
     Patched(
         SurfacedComposite,
         {{"fillSwitchFirst", 1}, {"fillSwitchSecond", 1}, {"fillPrefix", 0}, {"fillIndex", 3}})},
    {"Fill",
     ElementType::Fill,
     [] { SetFillDefaults(5); },
     {{"firstOwnField", 0},
      {"fillPrefix", 0},
      {"fillIndex", 5},
      {"furtherShortField", 0},
      {"furtherField", 1}}},
    {"MeshKeepingItsFill", ElementType::Mesh, [] { SetMeshDefaults(9, 25, 7, 0); }, MeshBase},
    {"MeshWithFill", ElementType::Mesh, [] { SetMeshDefaults(9, 25, 7, 3); },
     Patched(MeshBase, {{"fillIndex", 3}})},
    {"Object", ElementType::Object, [] { SetObjectDefaults(PartIndex); }, PartFields},
    {"Skylight", ElementType::Skylight, [] { SetSkylightDefaults(PartIndex); }, PartFields},
};

class ToolFieldsTest : public ElementDefaultsTest,
                       public ::testing::WithParamInterface<FieldCase> {};

// The sentinels are values that no setter would write, so a field that equals its old value was
// really left alone.
TEST_P(ToolFieldsTest, WritesItsFieldsAndKeepsEveryOther) {
    const json before = SetSentinelDefaults(GetParam().tool);

    GetParam().set();

    EXPECT_EQ(DefaultFields(GetParam().tool), Patched(before, GetParam().changed));
}

INSTANTIATE_TEST_SUITE_P(PerTool, ToolFieldsTest, ::testing::ValuesIn(FieldCases), CaseName());

}  // namespace
}  // namespace bpm::testing
