#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/Product.hpp"
#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductType.hpp"
#include "platform/archicad_sim/FailureInjection.hpp"
#include "platform/simulator/GuidText.hpp"
#include "platform/simulator/SimulatedEnvironment.hpp"
#include "platform/simulator/SimulatedProject.hpp"
#include "tests/addon/AddOnSession.hpp"
#include "tests/common/CapturedStream.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;
using platform::HostOperation;
using platform::sim::FailureInjection;

constexpr int kWallUsage = 0;
constexpr int kObjectUsage = 5;

// A selection file of an earlier run: another category, no family or product.
const std::string kOldSelection =
    "<?xml version=\"1.0\"?>\n<BrenkProductManagerData>\n\t<SelectedType>terburk</"
    "SelectedType>\n\t<SelectedFamily></SelectedFamily>\n\t<SelectedProduct></"
    "SelectedProduct>\n</BrenkProductManagerData>\n";

// The run of the sweep: two product-manager runs of the first chimney, created as a wall and then
// as an object, so that the second run finds the first one's attributes, its library and its
// selection file. Between them they use every kind of host call of a run.
std::vector<std::string> RunScript() {
    const auto& chimneys = *Catalogue().productDB.GetTypes().at(1);
    const auto variation = chimneys.GetChildren().at(0)->GetChildren().at(0)->GetChildren().at(0);
    std::vector<std::string> script = CreateScript({variation, kWallUsage, SymbolChoice::None});
    const std::vector<std::string> second =
        CreateScript({variation, kObjectUsage, SymbolChoice::None});
    script.insert(script.end(), second.begin(), second.end());
    return script;
}

// The project the runs start from: the sample's first wall created, so that the runs have a
// project of their own to leave alone, but with no library in use, so that the first run adds it.
Json StartProject() {
    const auto& building = *Catalogue().productDB.GetTypes().at(0);
    const auto variation = building.GetChildren().at(0)->GetChildren().at(0)->GetChildren().at(0);
    Json project = CreateInProcess({{variation, kWallUsage, SymbolChoice::Vector}}, std::nullopt);
    project["libraries"] = Json::array();
    project["libraryParts"] = Json::array();
    return project;
}

// What a run left: the session, the add-on's lines on standard error, the selection folder's
// entries and file, and the project as its saved file holds it.
struct RunOutcome {
    PlayedSession played;
    std::string errors;
    std::vector<std::string> selectionFolder;
    std::string selection;
    Json savedProject;
};

struct Player : AddOnSessionTest {
    using AddOnSessionTest::Options;
    using AddOnSessionTest::Play;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Plays the run from the start project's file and the old selection file, with the failures,
// and saves the project over its file afterwards, as the host does.
RunOutcome PlayRun(const std::vector<FailureInjection>& failures) {
    const TempFolder special;
    const ScopedEnvironmentVariable specialVariable(platform::SpecialFolderVariable,
                                                    special.Path().string());
    const fs::path folder = special / "Graphisoft-Brenk";
    fs::create_directory(folder);
    WriteTextFile(folder / "BrenkProductManagerData.xml", kOldSelection);
    const fs::path projectFile = special / "project.json";
    WriteTextFile(projectFile, StartProject().dump(2));

    platform::sim::SessionOptions options = Player::Options();
    options.project = projectFile;
    options.failures = failures;
    RunOutcome outcome;
    {
        const CapturedStream errors(std::cerr);
        outcome.played = Player::Play(RunScript(), options);
        outcome.errors = errors.Text();
    }
    // The host saves the project it ends with over the file it started from.
    platform::GuidGenerator guids(kSessionSeed);
    platform::SaveProjectFile(platform::ProjectFromJson(outcome.played.Project(), guids),
                              projectFile);
    outcome.savedProject = platform::ProjectToJson(platform::LoadProjectFile(projectFile, guids));
    for (const auto& entry : fs::directory_iterator(folder)) {
        outcome.selectionFolder.push_back(entry.path().filename().string());
    }
    outcome.selection = ReadFile(folder / "BrenkProductManagerData.xml");
    return outcome;
}

const RunOutcome& CleanRun() {
    static const RunOutcome clean = [] {
        // The sweep's cases are made before any test runs, so before ctest's environment could
        // matter; a run without a display needs Qt's offscreen platform.
        ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
        return PlayRun({});
    }();
    return clean;
}

// "CreateAttribute(type=fill name=Brenk 2D) -> NoError": the operation's name.
std::string OperationOf(const std::string& call) {
    return call.substr(0, call.find('('));
}

// The value of an argument of a logged call ("name" gives "Brenk 2D").
std::string ArgumentOf(const std::string& call, const std::string& key) {
    const std::size_t start = call.find(key + "=");
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t value = start + key.size() + 1;
    return call.substr(value, call.rfind(") -> ") - value);
}

// The position in the log of the n-th call (from 1) of the operation.
std::size_t CallIndex(const std::vector<std::string>& calls, const std::string& operation,
                      std::size_t n) {
    for (std::size_t index = 0; index < calls.size(); ++index) {
        if (OperationOf(calls[index]) == operation && --n == 0) {
            return index;
        }
    }
    return calls.size();
}

struct HostFailureCase {
    std::string name;
    FailureInjection failure;
};

void PrintTo(const HostFailureCase& value, std::ostream* out) {
    *out << value.name;
}

// Every code the simulated host names, but success.
std::vector<GSErrCode> EveryErrorCode() {
    std::vector<GSErrCode> codes{platform::ErrAttributeExists};
    for (auto code = static_cast<std::uint32_t>(platform::ErrGeneral);
         code <= static_cast<std::uint32_t>(platform::ErrInternal); ++code) {
        codes.push_back(static_cast<GSErrCode>(code));
    }
    return codes;
}

// Every operation the clean run calls, failing once at each of its calls: the first call with
// every error code, each later one with ErrGeneral (the add-on tells only ErrAttributeExists
// from the others).
std::vector<HostFailureCase> EveryFailureOfTheRun() {
    std::vector<std::string> operations;
    std::map<std::string, std::size_t> counts;
    for (const std::string& call : CleanRun().played.calls) {
        const std::string operation = OperationOf(call);
        if (counts[operation]++ == 0) {
            operations.push_back(operation);
        }
    }
    std::vector<HostFailureCase> cases;
    for (const std::string& name : operations) {
        const HostOperation operation = *platform::OperationNamed(name);
        for (std::size_t call = 1; call <= counts[name]; ++call) {
            const std::vector<GSErrCode> codes =
                call == 1 ? EveryErrorCode() : std::vector<GSErrCode>{platform::ErrGeneral};
            for (GSErrCode code : codes) {
                cases.push_back(
                    {name + "_" + std::to_string(call) + "_" + platform::ErrorName(code),
                     {operation, code, call}});
            }
        }
    }
    return cases;
}

// The project's parts, each as it can be compared between runs: attributes by kind and name,
// their own index and GUID left out and their references to other attributes given by name, as
// a failed create moves the indexes of the ones after it; the defaults by tool, likewise; the
// toolbox, the libraries and their parts.
std::map<std::string, Json> PartsOf(const Json& project) {
    std::map<std::string, std::map<std::int64_t, std::string>> names;
    for (const auto& [kind, attributes] : project["attributes"].items()) {
        for (const Json& attribute : attributes) {
            names[kind][attribute["index"].get<std::int64_t>()] =
                attribute["name"].get<std::string>();
        }
    }
    const std::map<std::string, std::string> referenceKinds = {
        {"fillIndex", "fills"},
        {"cutFillIndex", "fills"},
        {"cutMaterialIndex", "surfaceMaterials"},
        {"surfaceMaterialIndex", "surfaceMaterials"},
        {"buildingMaterialIndex", "buildingMaterials"},
        {"compositeIndex", "composites"}};
    std::function<Json(Json)> byName = [&](Json value) -> Json {
        if (value.is_array()) {
            for (Json& element : value) {
                element = byName(element);
            }
        } else if (value.is_object()) {
            value.erase("guid");
            for (auto& [key, field] : value.items()) {
                if (const auto kind = referenceKinds.find(key);
                    kind != referenceKinds.end() && field.is_number_integer()) {
                    const auto found = names[kind->second].find(field.get<std::int64_t>());
                    field = found != names[kind->second].end() ? Json(found->second) : Json();
                } else {
                    field = byName(field);
                }
            }
        }
        return value;
    };
    std::map<std::string, Json> parts;
    for (const auto& [kind, attributes] : project["attributes"].items()) {
        for (Json attribute : attributes) {
            attribute.erase("index");
            parts[kind + " " + attribute["name"].get<std::string>()] = byName(attribute);
        }
    }
    for (const auto& [tool, defaults] : project["defaults"].items()) {
        parts["defaults " + tool] = byName(defaults);
    }
    parts["toolbox"] = project["toolbox"];
    parts["libraries"] = project["libraries"];
    parts["libraryParts"] = project["libraryParts"];
    return parts;
}

bool IsSubsequence(const Json& part, const Json& whole) {
    auto next = whole.begin();
    for (const Json& element : part) {
        next = std::find(next, whole.end(), element);
        if (next == whole.end()) {
            return false;
        }
        ++next;
    }
    return true;
}

std::vector<Json> ReportsOf(const PlayedSession& played) {
    return {played.Reports().begin(), played.Reports().end()};
}

bool AnyReportHas(const PlayedSession& played, const std::string& text, bool alert) {
    const Json& reports = played.Reports();
    return std::any_of(reports.begin(), reports.end(), [&](const Json& report) {
        return report["alert"] == alert &&
               report["text"].get<std::string>().find(text) != std::string::npos;
    });
}

// The calls of the tools' setters, the only ones the add-on makes of these operations.
bool IsToolDefaultsCall(const std::string& operation) {
    static const std::vector<std::string> operations = {
        "GetElementDefaults",       "ChangeElementDefaults", "STBX",          "SETD", "OBJS",
        "GetLibraryPartParameters", "ReleaseParameterList",  "GetLibraryPart"};
    return std::find(operations.begin(), operations.end(), operation) != operations.end();
}

// The line the add-on writes for a refused call of a tool's setter: the tool is the one whose
// defaults the last query at or before the call asked for.
std::string ToolRefusalLine(const std::vector<std::string>& calls, std::size_t failed,
                            const std::string& operation, GSErrCode code) {
    std::string tool = "?";
    for (std::size_t index = failed + 1; index-- > 0;) {
        if (OperationOf(calls[index]) == "GetElementDefaults") {
            tool = ArgumentOf(calls[index], "tool");
            break;
        }
    }
    char hex[16];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(code));
    return "Could not set the " + tool + " tool's defaults: " + operation + " failed (error code " +
           hex + ")";
}

// Takes the line out of the one report that holds it; false when none does.
bool TakeLine(std::vector<Json>& reports, const std::string& line) {
    for (Json& report : reports) {
        std::string text = report["text"].get<std::string>();
        if (const std::size_t at = text.find(line + "\n"); at != std::string::npos) {
            report["text"] = text.erase(at, line.size() + 1);
            return true;
        }
    }
    return false;
}

class HostFailureTest : public ::testing::TestWithParam<HostFailureCase> {};

// The run with one host call failing: no exception leaves the add-on, the report tells what
// could not be done where the add-on tells it at all, what the run made before the failure stays,
// nothing of the project changes but what the clean run changes, and the selection file is the
// old one or the new one, whole.
TEST_P(HostFailureTest, NothingIsLostAndTheReportSaysWhatFailed) {
    const FailureInjection& failure = GetParam().failure;
    const std::string operation = platform::OperationName(failure.operation);
    const RunOutcome& clean = CleanRun();
    ASSERT_EQ(clean.played.error, std::nullopt);
    const std::size_t failed = CallIndex(clean.played.calls, operation, *failure.call);
    ASSERT_LT(failed, clean.played.calls.size());
    const std::string& failedCall = clean.played.calls[failed];

    const RunOutcome run = PlayRun({failure});
    const std::vector<std::string>& calls = run.played.calls;
    ASSERT_TRUE(std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
        return call.find(" (injected)") != std::string::npos;
    })) << "the failure was not answered";
    EXPECT_EQ(run.errors, "") << "nothing may leave an entry point";
    EXPECT_EQ(run.played.results.checkEnvironment, 1);
    EXPECT_EQ(run.played.results.initialize, NoError);
    const bool secondMenu = operation == "RegisterMenu" && *failure.call == 2;
    EXPECT_EQ(run.played.results.registerInterface, secondMenu ? failure.code : NoError);

    // What the report tells, by the operation that failed.
    const std::string item = std::to_string(*failure.call);
    if (failedCall.ends_with(std::string("-> ") + platform::ErrorName(failure.code))) {
        // The host answers what it answered anyway ("exists" for an attribute the project holds).
        EXPECT_EQ(ReportsOf(run.played), ReportsOf(clean.played));
        EXPECT_EQ(run.played.Project(), clean.played.Project());
    } else if (operation == "RegisterMenu") {
        EXPECT_TRUE(AnyReportHas(run.played, "ACAPI_Register_Menu para " + item, false));
    } else if (operation == "InstallMenuHandler") {
        EXPECT_TRUE(AnyReportHas(run.played, "ACAPI_Install_MenuHandler para " + item, false));
    } else if (operation == "GetOwnLocation") {
        // The library's activation goes without the library; a data file's path ends the run.
        const bool activation = OperationOf(clean.played.calls.at(failed + 1)) == "GLIB";
        if (activation) {
            EXPECT_EQ(ReportsOf(run.played), ReportsOf(clean.played));
        } else {
            EXPECT_TRUE(AnyReportHas(run.played, "Error in GS call!", true));
        }
    } else if (operation == "SearchAttribute") {
        EXPECT_TRUE(AnyReportHas(run.played,
                                 "Could not find index of " + ArgumentOf(failedCall, "name") +
                                     "! (not imported to AC plan correctly?)",
                                 false));
    } else if (operation == "CreateAttribute" || operation == "OverwriteAttribute") {
        EXPECT_TRUE(AnyReportHas(run.played, ArgumentOf(failedCall, "name"), false))
            << "the report names the attribute the host refused";
    } else if (operation == "Report") {
        std::vector<Json> reports = ReportsOf(clean.played);
        reports.erase(reports.begin() + static_cast<std::ptrdiff_t>(*failure.call) - 1);
        EXPECT_EQ(ReportsOf(run.played), reports) << "the refused text alone is missing";
    } else if (IsToolDefaultsCall(operation)) {
        // One line more, naming the tool, the call and its code; a cancel of the object settings
        // is the user's own choice.
        std::vector<Json> reports = ReportsOf(run.played);
        if (operation != "OBJS" || failure.code != platform::ErrCancelled) {
            const std::string line =
                ToolRefusalLine(clean.played.calls, failed, operation, failure.code);
            EXPECT_TRUE(TakeLine(reports, line)) << "no report says: " << line;
        }
        EXPECT_EQ(reports, ReportsOf(clean.played));
    } else if (operation != "OwnResourceModule" && operation != "GetStringResource") {
        // The selection file, the library's activation and the attribute definitions' releases
        // fail silently.
        EXPECT_EQ(ReportsOf(run.played), ReportsOf(clean.played));
    }

    // Attributes created before the failure stay.
    const std::map<std::string, Json> parts = PartsOf(run.played.Project());
    for (std::size_t index = 0; index < failed; ++index) {
        const std::string& call = clean.played.calls[index];
        if (OperationOf(call) == "CreateAttribute" && call.ends_with("-> NoError")) {
            const std::string type = ArgumentOf(call, "type");
            const std::string name = ArgumentOf(call, "name");
            const bool kept = std::any_of(parts.begin(), parts.end(), [&](const auto& part) {
                return part.first.ends_with(" " + name) && !part.first.starts_with("defaults");
            });
            EXPECT_TRUE(kept) << type << " " << name << " was created before the failure";
        }
    }

    // Every part of the project is as the run found it or as the clean run leaves it; the
    // settings requests are some of the clean run's, in its order.
    const Json start = StartProject();
    const std::map<std::string, Json> before = PartsOf(start);
    const std::map<std::string, Json> after = PartsOf(clean.played.Project());
    for (const auto& [key, part] : parts) {
        const auto old = before.find(key);
        const auto made = after.find(key);
        EXPECT_TRUE((old != before.end() && old->second == part) ||
                    (made != after.end() && made->second == part))
            << key << " is neither as it was nor as the clean run leaves it: " << part.dump();
    }
    EXPECT_TRUE(IsSubsequence(run.played.Project()["requests"], clean.played.Project()["requests"]))
        << run.played.Project()["requests"].dump();
    EXPECT_EQ(run.savedProject, run.played.Project()) << "the saved project is the whole project";

    EXPECT_THAT(run.selection, ::testing::AnyOf(kOldSelection, clean.selection));
    EXPECT_EQ(run.selectionFolder, std::vector<std::string>{"BrenkProductManagerData.xml"})
        << "nothing is left beside the selection file";
}

INSTANTIATE_TEST_SUITE_P(EveryCall, HostFailureTest, ::testing::ValuesIn(EveryFailureOfTheRun()),
                         [](const ::testing::TestParamInfo<HostFailureCase>& info) {
                             return info.param.name;
                         });

// The clean run that the cases compare with: both creates happen, reported as clean runs.
TEST(HostFailureRunTest, TheCleanRunCreatesBothAndSavesTheNewSelection) {
    const RunOutcome& clean = CleanRun();
    ASSERT_EQ(clean.played.error, std::nullopt);
    EXPECT_EQ(clean.errors, "");
    EXPECT_EQ(clean.played.Project()["toolbox"], "object");
    EXPECT_EQ(clean.played.Project()["requests"].size(), StartProject()["requests"].size() + 2u);
    EXPECT_NE(clean.selection, kOldSelection);
    EXPECT_EQ(clean.played.CountOf("ALIB"), 1u);
    EXPECT_GT(clean.played.CountOf("OverwriteAttribute"), 0u) << "the second run overwrites";
}

}  // namespace
}  // namespace bpm::testing
