#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <ostream>
#include <string>
#include <vector>

#include "catalogue/Product.hpp"
#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductType.hpp"
#include "platform/archicad_sim/ScriptAction.hpp"
#include "platform/dg/Automation.hpp"
#include "tests/addon/AddOnSession.hpp"
#include "tests/common/TestFiles.hpp"
#include "tools/brenk_pm/DialogCommand.hpp"

namespace bpm::testing {
namespace {

using Json = nlohmann::ordered_json;

// The reports the entry points make before any command.
constexpr std::size_t kEntryReports = 6;

// The dialog lines of a script (after its "menu 31666"), acted by `brenk-pm dialog`'s user as
// the simulator plays them; a dialog they leave open is closed as the window's close button
// would.
void ActOn(DG::ModalDialog& dialog, const std::vector<std::string>& lines) {
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const auto action = platform::sim::ParseScriptLine(lines[i], static_cast<int>(i) + 1);
        ASSERT_TRUE(action) << lines[i];
        if (action->kind == platform::sim::ActionKind::Click) {
            DG::Automation::Click(dialog, action->number);
        } else if (action->kind == platform::sim::ActionKind::Pick) {
            DG::Automation::Pick(dialog, action->number, action->entry);
        } else {
            FAIL() << "not a dialog act: " << lines[i];
        }
    }
    if (DG::Automation::IsOpen(dialog)) {
        DG::Automation::CloseWindow(dialog);
    }
}

struct TwinCase {
    std::string name;
    std::vector<std::string> lines;  // acts on the product manager
    bool remembered = false;         // a selection file from an earlier run is there
};

void PrintTo(const TwinCase& value, std::ostream* out) {
    *out << value.name;
}

class DialogCommandTwinTest : public AddOnSessionTest,
                              public ::testing::WithParamInterface<TwinCase> {
protected:
    std::filesystem::path SelectionPath() const {
        return special / "Graphisoft-Brenk" / "BrenkProductManagerData.xml";
    }
    // The special folder as each run finds it.
    void StartFolder() const {
        std::filesystem::remove_all(special / "Graphisoft-Brenk");
        if (GetParam().remembered) {
            std::filesystem::create_directories(SelectionPath().parent_path());
            WriteTextFile(SelectionPath(),
                          "<?xml version=\"1.0\"?>\n<BrenkProductManagerData>\n"
                          "\t<SelectedType>terburk</SelectedType>\n"
                          "\t<SelectedFamily>TB-TK</SelectedFamily>\n"
                          "\t<SelectedProduct>TB-TK-8</SelectedProduct>\n"
                          "</BrenkProductManagerData>\n");
        }
    }
};

// `brenk-pm dialog` runs the module's own run sequence: for the same acts it reports, writes to
// standard output, asks the shell, remembers and creates what the module does.
TEST_P(DialogCommandTwinTest, TheCommandRunsWhatTheModulesMenuCommandRuns) {
    const std::vector<std::string>& lines = GetParam().lines;

    StartFolder();
    std::vector<std::string> script{"menu 31666"};
    script.insert(script.end(), lines.begin(), lines.end());
    const PlayedSession module = Play(script);
    ASSERT_FALSE(module.error) << *module.error;
    std::string moduleReport;
    const Json& reports = module.Reports();
    ASSERT_GT(reports.size(), kEntryReports);
    for (std::size_t i = kEntryReports; i < reports.size(); ++i) {
        moduleReport += reports[i]["text"].get<std::string>();
    }
    const std::string moduleSelection = SelectionFile();

    StartFolder();
    brenk::tools::DialogRequest request;
    request.dataFolder = BuiltAddOn().parent_path().string();
    const brenk::tools::DialogDocument document = brenk::tools::PlayDialog(
        request, [&lines](DG::ModalDialog& dialog) { ActOn(dialog, lines); });
    // The command's members come sorted by name, the session's in the order they were made.
    const nlohmann::json command = nlohmann::json::parse(document.json);
    const auto unordered = [](const Json& value) { return nlohmann::json::parse(value.dump()); };

    EXPECT_EQ(command["report"], moduleReport);
    EXPECT_EQ(document.report, moduleReport);
    EXPECT_EQ(command["console"], module.console);
    EXPECT_EQ(command["shell"], unordered(module.document["shell"]));
    EXPECT_EQ(SelectionFile(), moduleSelection);
    // The GUIDs are the hosts' own; what the create set is the same.
    for (const char* member : {"defaults", "toolbox", "requests"}) {
        EXPECT_EQ(command["project"][member], unordered(module.Project()[member])) << member;
    }
}

std::vector<std::string> DialogLinesOf(const CreateChoice& choice) {
    std::vector<std::string> lines = CreateScript(choice);
    lines.erase(lines.begin());  // its menu line
    return lines;
}

std::vector<TwinCase> TwinCases() {
    const auto& types = Catalogue().productDB.GetTypes();
    const auto firstProduct = types.at(0)->GetChildren().at(0)->GetChildren().at(0);
    // The first type's third family: products with the bitmap, both and the empty 2D switch.
    const auto thirdFamily = types.at(0)->GetChildren().at(2)->GetChildren();
    return {
        {"CancelledAtOnce", {"click 2"}},
        {"ClosedByTheWindow", {}, true},
        {"InformationPageThenCancel", {"click 24", "click 2"}},
        {"WallWithTheVectorSymbol",
         DialogLinesOf({firstProduct->GetChildren().at(1), 0, SymbolChoice::Vector})},
        {"FillWithTheBitmapSymbol",
         DialogLinesOf({thirdFamily.at(0)->GetChildren().at(0), 3, SymbolChoice::Second})},
        {"FillWithTheEmptySymbolOverARememberedProduct",
         DialogLinesOf({thirdFamily.at(2)->GetChildren().at(0), 3, SymbolChoice::Second}), true},
    };
}

INSTANTIATE_TEST_SUITE_P(Acts, DialogCommandTwinTest, ::testing::ValuesIn(TwinCases()),
                         [](const ::testing::TestParamInfo<TwinCase>& info) {
                             return info.param.name;
                         });

}  // namespace
}  // namespace bpm::testing
