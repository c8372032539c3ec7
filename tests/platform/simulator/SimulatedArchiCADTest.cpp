/*
 * Drives SimulatedArchiCAD through the host interface and checks its answers and what it keeps.
 * Calls are logged under their operation, and the log can answer with an injected failure before
 * the call has any effect. Otherwise results show up in the project (attributes, library, toolbox,
 * interface requests) or the environment (reports, menus, own module and location). HostScope
 * decides which host CurrentHost returns, while most tests call their own host directly. The last
 * tests check that Reset clears all of this, including failures still to come and file contents
 * read earlier.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/FixedText.hpp"
#include "platform/host/Handle.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/ZeroFilled.hpp"
#include "platform/resources/ResourceModules.hpp"
#include "platform/simulator/ParameterLists.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "resources/CompiledResources.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"
#include "tests/platform/simulator/SimulatorTestSupport.hpp"

namespace bpm::testing {
namespace {

using namespace platform;

using ::testing::ElementsAre;
using ::testing::HasSubstr;

// Zeroes the other fields and takes the type unchecked, so tests can also pass values that name no
// tool.
API_ToolboxItem ToolboxItem(ElementType type) {
    API_ToolboxItem item{};
    item.type = type;
    return item;
}

TEST(HostScopeTest, InstallsAHostForItsScopeAndRestoresThePreviousOne) {
    // Relies on no earlier test having left a host installed.
    EXPECT_THROW(CurrentHost(), NoHostError);
    SimulatedArchiCAD outer;
    SimulatedArchiCAD inner;
    {
        HostScope outerScope(outer);
        EXPECT_EQ(&CurrentHost(), &outer);
        {
            // Scopes nest: leaving the inner one brings back the outer host, not an empty slot.
            HostScope innerScope(inner);
            EXPECT_EQ(&CurrentHost(), &inner);
        }
        EXPECT_EQ(&CurrentHost(), &outer);
    }
    // Repeats the first check after the scopes have closed, this time to read the message, which
    // EXPECT_THROW does not give access to.
    try {
        CurrentHost();
        ADD_FAILURE() << "no host should be installed";
    } catch (const NoHostError& error) {
        EXPECT_THAT(error.what(), HasSubstr("no host is installed"));
    }
}

TEST(CallLogTest, RecordsEveryCallInOrderWithItsKeyArgumentsAndResult) {
    SimulatedArchiCAD host;
    HostScope scope(host);
    GS::UniString name("Brick");
    API_AttributeRecord record = NamedRecord(AttributeType::BuildingMaterial, name);
    CurrentHost().CreateAttribute(&record, nullptr);
    // The same name and type again: the call is refused but still logged, so failed calls count in
    // the log too.
    CurrentHost().CreateAttribute(&record, nullptr);
    CurrentHost().SearchAttribute(&record.header);
    CurrentHost().SetToolbox(ToolboxItem(ElementType::Slab));
    CurrentHost().Report("done\n", true);

    // Some operations are logged under a four-letter code, such as STBX for SetToolbox, so the
    // log's names are not always the method names.
    EXPECT_THAT(host.Log().CallNames(), ElementsAre("CreateAttribute", "CreateAttribute",
                                                    "SearchAttribute", "STBX", "Report"));
    const std::vector<HostCall>& calls = host.Log().Calls();
    EXPECT_EQ(calls[0].ToString(), "CreateAttribute(type=buildingMaterial name=Brick) -> NoError");
    EXPECT_EQ(calls[1].ToString(),
              "CreateAttribute(type=buildingMaterial name=Brick) -> ErrAttributeExists");
    EXPECT_EQ(calls[3].arguments, "tool=slab");
    EXPECT_EQ(calls[4].arguments, "alert=1 text=done\n");
    EXPECT_EQ(host.Log().CountOf(HostOperation::CreateAttribute), 2u);
    EXPECT_EQ(host.Log().CallsOf(HostOperation::SearchAttribute).size(), 1u);

    host.Log().ClearCalls();
    EXPECT_TRUE(host.Log().Calls().empty());
}

TEST(FailureInjectionTest, AnInjectedFailureAnswersTheCodeAndDoesNothingElse) {
    SimulatedArchiCAD host;
    GS::UniString name("Brick");
    API_AttributeRecord record = NamedRecord(AttributeType::SurfaceMaterial, name);
    // The code is one the host could give by itself for a duplicate. The empty project, the
    // untouched record and the injected flag below show that it came from the injection.
    host.Log().FailNext(HostOperation::CreateAttribute, ErrAttributeExists);

    EXPECT_EQ(host.CreateAttribute(&record, nullptr), ErrAttributeExists);
    EXPECT_EQ(record.header.index, 0);
    EXPECT_EQ(record.material.texture.image, nullptr);
    EXPECT_EQ(host.Project().attributes.Count(AttributeType::SurfaceMaterial), 0u);
    EXPECT_TRUE(host.Log().Calls().back().injected);

    // FailNext covers a single call unless told otherwise, so the same record now goes through.
    EXPECT_EQ(host.CreateAttribute(&record, nullptr), NoError);
    // A created surface material comes back with a texture image that the caller owns and has to
    // delete.
    delete record.material.texture.image;
    EXPECT_FALSE(host.Log().Calls().back().injected);
}

TEST(FailureInjectionTest, FailuresLastForTheGivenNumberOfCallsOrUntilCleared) {
    SimulatedArchiCAD host;
    auto wall = platform::ZeroFilled<API_ElementRecord>();
    wall.header.type = ElementType::Wall;
    // The count of 2 is used up by the first two calls, and the third reaches the host again.
    host.Log().FailNext(HostOperation::GetElementDefaults, ErrGeneral, 2);
    host.Log().FailAlways(HostOperation::GetLibraryPartParameters, ErrNotFound);

    EXPECT_EQ(host.GetElementDefaults(&wall, nullptr), ErrGeneral);
    EXPECT_EQ(host.GetElementDefaults(&wall, nullptr), ErrGeneral);
    EXPECT_EQ(host.GetElementDefaults(&wall, nullptr), NoError);
    double a = 0;
    double b = 0;
    std::int32_t count = 0;
    GS::Handle list = nullptr;
    // Three calls in a row stand for "always": this failure has no count that runs out.
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(host.GetLibraryPartParameters(1, &a, &b, &count, &list), ErrNotFound);
    }
    // Removes the lasting failure as well; without this it would stay for the rest of the host's
    // life.
    host.Log().ClearFailures();
    EXPECT_EQ(host.SetToolbox(ToolboxItem(ElementType::Wall)), NoError);
    EXPECT_EQ(host.Log().Calls().back().ToString(), "STBX(tool=wall) -> NoError");
}

TEST(FailureInjectionTest, ANumberedCallFailsAloneAndCountsEveryCallOfItsOperation) {
    SimulatedArchiCAD host;
    const API_ToolboxItem wall = ToolboxItem(ElementType::Wall);
    EXPECT_EQ(host.SetToolbox(wall), NoError);
    // Clearing the log drops the entries but not the numbering, so the next SetToolbox is still
    // call 2.
    host.Log().ClearCalls();  // the count goes on
    // Calls are numbered per operation from 1. Call 1 is made above, call 2 succeeds, call 3 is
    // cancelled and call 4 succeeds again.
    host.Log().FailCall(HostOperation::SetToolbox, ErrCancelled, 3);
    host.Log().FailCall(HostOperation::SetToolbox, ErrIO, 1);  // already made: never comes
    host.Log().FailAlways(HostOperation::OpenToolSettings, ErrGeneral);
    // A numbered failure wins over a lasting one for its own call: the three calls below answer
    // general, not found, general.
    host.Log().FailCall(HostOperation::OpenToolSettings, ErrNotFound, 2);

    EXPECT_EQ(host.SetToolbox(wall), NoError);
    EXPECT_EQ(host.SetToolbox(wall), ErrCancelled);
    EXPECT_EQ(host.SetToolbox(wall), NoError);
    EXPECT_EQ(host.OpenToolSettings(wall), ErrGeneral);
    EXPECT_EQ(host.OpenToolSettings(wall), ErrNotFound);
    EXPECT_EQ(host.OpenToolSettings(wall), ErrGeneral);
    // Indexes count from the cleared log: 0 is call 2, 1 is the failed call 3, and 2 is call 4.
    EXPECT_TRUE(host.Log().Calls()[1].injected);
    EXPECT_FALSE(host.Log().Calls()[2].injected);
}

TEST(FailureInjectionTest, AFailedOwnResourceModuleNamesNoModule) {
    SimulatedArchiCAD host;
    host.Environment().SetOwnResourceModule(7);
    // This operation returns a module number and has no error code to give, so an injected failure
    // shows as 0, which names no module.
    host.Log().FailNext(HostOperation::OwnResourceModule, ErrGeneral);
    EXPECT_EQ(host.OwnResourceModule(), 0);
    EXPECT_EQ(host.OwnResourceModule(), 7);
}

TEST(FailureInjectionTest, EveryOperationIsFoundByItsLoggedName) {
    for (HostOperation operation : AllHostOperations()) {
        // Two operations sharing a name would fail here, because the name could lead back to just
        // one of them.
        EXPECT_EQ(OperationNamed(OperationName(operation)), operation) << OperationName(operation);
    }
    // A new operation changes this number, so update it together with the list.
    EXPECT_EQ(AllHostOperations().size(), 22u);
    EXPECT_EQ(OperationNamed("GLIB"), HostOperation::GetLibraries);
    // Names match exactly: neither other letter case nor the C++ name of an operation is accepted.
    EXPECT_EQ(OperationNamed("glib"), std::nullopt);
    EXPECT_EQ(OperationNamed("GetLibraries"), std::nullopt);
}

TEST(ToolboxTest, SwitchesTheToolAndLogsTheInterfaceRequestsWithTheirTools) {
    SimulatedArchiCAD host;
    EXPECT_FALSE(host.Project().toolbox.has_value());
    EXPECT_EQ(host.SetToolbox(ToolboxItem(ElementType::Roof)), NoError);
    EXPECT_EQ(host.OpenToolSettings(ToolboxItem(ElementType::Roof)), NoError);
    EXPECT_EQ(host.OpenToolSettings(ToolboxItem(ElementType::Skylight)), NoError);
    EXPECT_EQ(host.SetToolbox(ToolboxItem(ElementType::Skylight)), NoError);
    // Neither 3 nor 0 is accepted as a tool. Both calls fail without touching the toolbox or the
    // requests, so Skylight remains the current tool below.
    EXPECT_EQ(host.SetToolbox(ToolboxItem(static_cast<ElementType>(3))), ErrBadParameter);
    EXPECT_EQ(host.OpenToolSettings(ToolboxItem(static_cast<ElementType>(0))), ErrBadParameter);

    EXPECT_EQ(host.Project().toolbox, ElementType::Skylight);
    // SetToolbox changes the current tool and leaves no request; OpenToolSettings leaves a SETD
    // request and does not change the tool.
    EXPECT_THAT(host.Project().requests,
                ElementsAre(InterfaceRequest{"SETD", ElementType::Roof},
                            InterfaceRequest{"SETD", ElementType::Skylight}));
}

// Gives each test a host with one library of one part, whose id differs from its file name and
// whose sizes and parameter have values that are easy to recognise.
class ObjectSettingsTest : public ::testing::Test {
protected:
    ObjectSettingsTest() {
        WriteTextFile(folder / "Brenk_2014.lib", R"({ "parts": [
            { "file": "Kemeny_D20.gsm", "id": "K-20", "a": 0.5, "b": 0.6,
              "parameters": [ { "name": "height", "value": 2 } ] } ] })");
        EXPECT_EQ(host.AddLibrary(IO::Location(folder / "Brenk_2014.lib")), NoError);
    }

    // Declared before the host, so the folder is destroyed after it.
    TempFolder folder;
    SimulatedArchiCAD host;
};

TEST_F(ObjectSettingsTest, ConfirmsTheChosenPartWithAFreshParameterList) {
    // Handles are compared with a starting count, so others that are already alive do not matter.
    const std::size_t before = GS::LiveHandleCount();
    auto settings = platform::ZeroFilled<API_ObjectSettings>();
    settings.element.header.type = ElementType::Object;
    // The part is chosen by its id, not by its file name. The zeroed buffer has room for this
    // short text and its terminator.
    std::strcpy(settings.libraryPartId, "K-20");

    ASSERT_EQ(host.OpenObjectSettings(&settings), NoError);
    EXPECT_EQ(settings.element.header.type, ElementType::Object);
    EXPECT_EQ(settings.element.object.libraryPartIndex, 1);
    EXPECT_EQ(settings.element.object.a, 0.5);
    EXPECT_EQ(settings.element.object.b, 0.6);
    std::vector<API_Parameter> parameters = ParameterListEntries(settings.parameters);
    ASSERT_EQ(parameters.size(), 1u);
    EXPECT_EQ(parameters[0].number, 2.0);
    // The host makes one handle for the parameter list and the caller owns it; reading the entries
    // adds none. It has to be released through the host, which brings the count back.
    EXPECT_EQ(GS::LiveHandleCount(), before + 1);
    host.ReleaseParameterList(&settings.parameters);
    EXPECT_EQ(GS::LiveHandleCount(), before);
    EXPECT_THAT(host.Project().requests,
                ElementsAre(InterfaceRequest{"OBJS", ElementType::Object}));
    EXPECT_EQ(host.Log().CallsOf(HostOperation::OpenObjectSettings).at(0).arguments,
              "tool=object id=K-20");
    // Confirming does not change the defaults: the caller does that.
    EXPECT_EQ(host.Project().defaults.Of(ElementType::Object).object.libraryPartIndex, 0);
}

TEST_F(ObjectSettingsTest, RefusesAnUnknownPartAndToolsWithoutLibraryParts) {
    auto settings = platform::ZeroFilled<API_ObjectSettings>();
    // A skylight gets as far as the search for the part and fails with not found, while the wall
    // below is refused as a tool.
    settings.element.header.type = ElementType::Skylight;
    std::strcpy(settings.libraryPartId, "nothing");
    EXPECT_EQ(host.OpenObjectSettings(&settings), ErrNotFound);
    EXPECT_EQ(settings.parameters, nullptr);

    settings.element.header.type = ElementType::Wall;
    settings.libraryPartId[0] = '\0';
    EXPECT_EQ(host.OpenObjectSettings(&settings), ErrBadParameter);

    // Stands for a user who closes the dialog: nothing is filled in, so there is no parameter list
    // to release.
    host.Log().FailNext(HostOperation::OpenObjectSettings, ErrCancelled);
    settings.element.header.type = ElementType::Object;
    EXPECT_EQ(host.OpenObjectSettings(&settings), ErrCancelled);
    EXPECT_EQ(settings.parameters, nullptr);
}

TEST(EnvironmentTest, TheReportWindowKeepsEveryTextAndAlertFlagInOrder) {
    SimulatedArchiCAD host;
    host.Report("first\n", false);
    // An empty text is kept as an entry of its own, which is why three reports are expected.
    host.Report("", false);
    host.Report("Error in GS call!", true);
    const std::vector<ReportEntry>& reports = host.Environment().Reports();
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].text, "first\n");
    EXPECT_FALSE(reports[1].alert);
    EXPECT_EQ(reports[2].text, "Error in GS call!");
    EXPECT_TRUE(reports[2].alert);
}

TEST(EnvironmentTest, StringResourcesComeFromTheRegisteredModulesByNumberAndItem) {
    SimulatedArchiCAD host;
    GS::UniString text;
    // Without a module set the host answers 0, and a lookup in module 0 finds nothing rather than
    // failing in another way.
    EXPECT_EQ(host.OwnResourceModule(), 0);
    EXPECT_EQ(host.GetStringResource(&text, 31666, 1, host.OwnResourceModule()), ErrNotFound);

    // Held in an optional so that the test can unregister the module halfway through, before the
    // scope ends.
    std::optional<resources::ScopedModule> addOn(std::in_place, brenk::resources::CompiledImage());
    host.Environment().SetOwnResourceModule(addOn->Id());
    const ResourceModule own = host.OwnResourceModule();
    EXPECT_EQ(own, addOn->Id());
    EXPECT_EQ(host.GetStringResource(&text, 31666, 2, own), NoError);
    EXPECT_EQ(text, GS::UniString("Brenk Termékkezelő"));
    std::string utf8;
    EXPECT_EQ(host.GetUtf8StringResource(&utf8, 25101, 2, own), NoError);
    EXPECT_EQ(utf8, " Üres 2D szimbólum");
    // One past the last item, a list that does not exist and a module that is not registered all
    // give the same code. A null target is a bad parameter instead.
    EXPECT_EQ(host.GetStringResource(&text, 31666, 3, own), ErrNotFound);
    EXPECT_EQ(host.GetStringResource(&text, 31667, 1, own), ErrNotFound);
    EXPECT_EQ(host.GetStringResource(&text, 31666, 1, own + 1), ErrNotFound);
    EXPECT_EQ(host.GetStringResource(nullptr, 31666, 1, own), ErrBadParameter);

    // Once the module is gone, so are its texts.
    addOn.reset();
    EXPECT_EQ(host.GetStringResource(&text, 31666, 1, own), ErrNotFound);
}

// RecordingHandler is a plain function with no state of its own, so it writes here. The list
// outlives a single test and has to be cleared before use.
std::vector<API_MenuCommand> chosenCommands;

GSErrCode RecordingHandler(const API_MenuCommand* command) {
    // Stores a copy, so nothing depends on the pointer after the handler returns.
    chosenCommands.push_back(*command);
    return 0;
}

TEST(EnvironmentTest, MenusNeedTheirStringsAndDeliverCommandsToTheirHandler) {
    SimulatedArchiCAD host;
    // A menu needs its strings, so it cannot be registered until the module that holds them is
    // set.
    EXPECT_EQ(host.RegisterMenu(31666, 0, 0, 1), ErrNotFound);
    const resources::ScopedModule addOn(brenk::resources::CompiledImage());
    host.Environment().SetOwnResourceModule(addOn.Id());

    // The module is there but the menu is not registered yet: the handler has to come after
    // RegisterMenu.
    EXPECT_EQ(host.InstallMenuHandler(31666, RecordingHandler), ErrNotFound);
    EXPECT_EQ(host.RegisterMenu(31666, 0, 0, 1), NoError);
    EXPECT_EQ(host.RegisterMenu(31666, 0, 0, 1), ErrExists);
    EXPECT_EQ(host.RegisterMenu(31667, 0, 0, 1), ErrNotFound);
    EXPECT_EQ(host.InstallMenuHandler(31666, RecordingHandler), NoError);
    // The repeated menu and the one without strings left nothing behind.
    ASSERT_EQ(host.Environment().Menus().size(), 1u);
    EXPECT_EQ(host.Environment().Menus()[0].flags, 1);
    chosenCommands.clear();
    EXPECT_EQ(host.Environment().ChooseMenuCommand(31666, 2), NoError);
    // An unknown menu does not reach the handler, so just one command is recorded.
    EXPECT_EQ(host.Environment().ChooseMenuCommand(31668, 1), ErrNotFound);
    ASSERT_EQ(chosenCommands.size(), 1u);
    EXPECT_EQ(chosenCommands[0].menuResource, 31666);
    EXPECT_EQ(chosenCommands[0].itemIndex, 2);
}

TEST(EnvironmentTest, TheOwnLocationIsWhatTheDriverSet) {
    SimulatedArchiCAD host;
    IO::Location location;
    EXPECT_EQ(host.GetOwnLocation(&location), ErrNotFound);
    host.Environment().SetOwnLocation(
        IO::Location(std::filesystem::path("/opt/addons") / BPM_ADDON_FILE_NAME));
    ASSERT_EQ(host.GetOwnLocation(&location), NoError);
    // Removing the file name leaves the folder, so the check does not depend on what the add-on
    // file is called.
    EXPECT_EQ(location.DeleteLastLocalName(), NoError);
    GS::UniString path;
    ASSERT_EQ(location.ToPath(&path), NoError);
    EXPECT_EQ(path.ToUtf8(), "/opt/addons");
}

// What a driver can see of a host: its project (GUIDs and libraries included), its calls and its
// report window.
std::string Observed(const SimulatedArchiCAD& host) {
    std::string text = ProjectText(host.Project());
    for (const HostCall& call : host.Log().Calls()) {
        text += call.ToString() + "\n";
    }
    for (const ReportEntry& entry : host.Environment().Reports()) {
        text += "report: " + entry.text + "\n";
    }
    // Menus enter by their count alone. The own module and location do not appear here, so the
    // reset test checks them separately.
    return text + "menus: " + std::to_string(host.Environment().Menus().size()) + "\n";
}

// One run of a create's kind of calls.
void Drive(SimulatedArchiCAD& host, const IO::Location& library) {
    GS::UniString brick("Brick");
    GS::UniString tile("Tile");
    API_AttributeRecord first = NamedRecord(AttributeType::BuildingMaterial, brick);
    API_AttributeRecord second = NamedRecord(AttributeType::SurfaceMaterial, tile);
    host.CreateAttribute(&first, nullptr);
    host.CreateAttribute(&second, nullptr);
    // Frees the texture image of the created surface material; the building material above needs
    // no such step.
    delete second.material.texture.image;
    host.AddLibrary(library);
    host.SetToolbox(ToolboxItem(ElementType::Slab));
    host.OpenToolSettings(ToolboxItem(ElementType::Slab));
    host.Report("created", false);
}

constexpr const char* OnePartManifest =
    R"({ "parts": [ { "file": "Kemeny_D20.gsm", "id": "{11111111-1111-4111-8111-111111111111}" } ] })";

// Both hosts use seed 7, so their GUIDs can be compared as text. The used host is given state,
// pending failures and call counts, then reset and run side by side with a new one.
TEST(ResetTest, AResetHostActsAsAFreshOneOfTheSameOptions) {
    TempFolder folder;
    const IO::Location library(folder.Write("Brenk_2014.lib", OnePartManifest));
    SimulatedArchiCAD used(SimulationOptions::Seeded(7));
    // Failures to come, and one numbered by the calls made before the reset.
    used.Log().FailCall(HostOperation::CreateAttribute, ErrGeneral, 3);
    used.Log().FailAlways(HostOperation::OpenToolSettings, ErrGeneral);
    // Makes calls 1 and 2 of CreateAttribute. If the count or the failure survived the reset, the
    // first creation of the next run would be call 3 and fail.
    Drive(used, library);
    used.Environment().SetOwnResourceModule(5);
    used.Environment().SetOwnLocation(IO::Location(folder / BPM_ADDON_FILE_NAME));
    ASSERT_EQ(used.RegisterMenu(31666, 0, 0, 1), ErrNotFound);
    // Still unused when the host is reset. Were it kept, the Report that ends the second run would
    // fail, which the last check rules out.
    used.Log().FailNext(HostOperation::Report, ErrGeneral);

    used.Reset();
    SimulatedArchiCAD fresh(SimulationOptions::Seeded(7));
    // Compared before any new call, so leftovers cannot be hidden by what the next run adds.
    EXPECT_EQ(Observed(used), Observed(fresh));
    EXPECT_TRUE(used.Log().Calls().empty());
    EXPECT_EQ(used.Environment().OwnResourceModule(), 0);
    IO::Location location;
    EXPECT_EQ(used.Environment().GetOwnLocation(&location), ErrNotFound);

    // The same calls answer the same, the seeded GUIDs from the start of their sequence.
    Drive(used, library);
    Drive(fresh, library);
    EXPECT_EQ(Observed(used), Observed(fresh));
    EXPECT_EQ(used.Log().Calls().back().ToString(), "Report(alert=0 text=created) -> NoError");
}

TEST(ResetTest, ALibraryAddedAgainAfterAResetIsWhatItsFileHoldsNow) {
    TempFolder folder;
    const std::filesystem::path file = folder.Write("Brenk_2014.lib", OnePartManifest);
    SimulatedArchiCAD host;
    // Reads the project through a reference on each call, so it shows the library as it is after
    // the latest reset.
    const auto partFiles = [&host] {
        std::vector<std::string> files;
        for (const auto& [index, part] : host.Project().library.Parts()) {
            files.push_back(part.file.ToUtf8());
        }
        return files;
    };
    ASSERT_EQ(host.AddLibrary(IO::Location(file)), NoError);
    EXPECT_THAT(partFiles(), ElementsAre("Kemeny_D20.gsm"));

    // Of the same length, other bytes: the parts are read again.
    std::string renamed = OnePartManifest;
    // Both names have six letters, so the file keeps its length and a check by size alone would
    // miss the change.
    renamed.replace(renamed.find("Kemeny"), 6, "Kupola");
    WriteTextFile(file, renamed);
    host.Reset();
    ASSERT_EQ(host.AddLibrary(IO::Location(file)), NoError);
    EXPECT_THAT(partFiles(), ElementsAre("Kupola_D20.gsm"));

    // A fault is told again for as long as the file holds it.
    WriteTextFile(file, R"({ "parts": [ { "id": "x" } ] })");
    // The second run reads the same faulty file, and must give the full note again and not just
    // the code. The refused library is not added either time.
    for (int run = 0; run < 2; ++run) {
        host.Reset();
        EXPECT_EQ(host.AddLibrary(IO::Location(file)), ErrBadParameter);
        EXPECT_THAT(host.Log().Calls().back().note, HasSubstr("\"file\""));
        EXPECT_TRUE(host.Project().library.Libraries().empty());
    }
    // Back to the first contents: neither the fault nor the renamed part may be remembered once
    // the file has changed.
    WriteTextFile(file, OnePartManifest);
    host.Reset();
    ASSERT_EQ(host.AddLibrary(IO::Location(file)), NoError);
    EXPECT_THAT(partFiles(), ElementsAre("Kemeny_D20.gsm"));
}

}  // namespace
}  // namespace bpm::testing
