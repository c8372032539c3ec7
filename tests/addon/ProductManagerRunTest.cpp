/*
 * Plays short command scripts against the add-on in a simulated host session and checks what comes
 * out: reports, console text, selection file, project state, dialog snapshots and shell requests.
 * In the scripts "menu 31666" runs the product manager, "menu 31668" opens the manual, and the
 * click, pick and dialog commands act on the dialog then open. Expected names and ids are mostly
 * read from the catalogue through small helpers, which also build the exact report, console and
 * XML texts. Tests that need a missing or altered data file make a LinkedAddOnFolder and point the
 * session options at its module before playing. Sessions played in one test share the selection
 * file, so a later one starts from what an earlier one saved.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "catalogue/Product.hpp"
#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductType.hpp"
#include "catalogue/ProductVariation.hpp"
#include "catalogue/VariationUsage.hpp"
#include "platform/archicad_sim/FailureInjection.hpp"
#include "support/TextConversion.hpp"
#include "tests/addon/AddOnSession.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {
namespace {

using ::testing::HasSubstr;
using Json = nlohmann::ordered_json;

// The reports the entry points make before any command.
constexpr std::size_t kEntryReports = 6;
// A run whose catalogue loads cleanly reports line breaks only: one per merge of error texts
// (the two data files, the application's own text, the library check, and the applier's after a
// create).
const std::string kCleanRun = "\n\n\n\n\n";
// Six line breaks against the five of kCleanRun; the extra one is the applier's. Reports are
// compared whole, so one merge more or less, or any collected error text, fails the tests that use
// these constants.
const std::string kCleanCreate = "\n\n\n\n\n\n";

// Each inner pair starts with a string, so the JSON library builds an object with the keys "text"
// and "alert", not an array of arrays.
Json Report(const std::string& text, bool alert = false) {
    return {{"text", text}, {"alert", alert}};
}

// The reports of the commands, after the entry points'.
std::vector<Json> CommandReports(const PlayedSession& played) {
    const Json& reports = played.Reports();
    // Needs at least kEntryReports reports, since the iterator is moved without a check. A played
    // session with seven reports gives a vector of one, the seventh.
    return {reports.begin() + static_cast<std::ptrdiff_t>(kEntryReports), reports.end()};
}

// The catalogue holds wide strings while the JSON documents, the console and the selection file
// are compared as UTF-8.
std::string Utf8(const std::wstring& text) {
    return valkor::ToUtf8(text);
}

// The index counts from zero and goes with the category buttons from item 6 on: "click 6" shows
// index 0, "click 7" index 1 and "click 8" index 2. An index past the last type throws from at().
const brenk::ProductType& TypeOfCategory(std::size_t index) {
    return *Catalogue().productDB.GetTypes().at(index);
}

// "T: type F: family P: product", as the add-on writes it when it saves or restores.
std::string SelectionLine(const brenk::Product& product) {
    const auto family = product.GetParent();
    return "T: " + Utf8(family->GetParent()->id) + " F: " + Utf8(family->id) +
           " P: " + Utf8(product.id) + "\n";
}

// The file is compared as a whole, so the tabs, the line breaks and the final newline are part of
// the expectation.
std::string SelectionXml(const brenk::Product& product) {
    const auto family = product.GetParent();
    return "<?xml version=\"1.0\"?>\n<BrenkProductManagerData>\n\t<SelectedType>" +
           Utf8(family->GetParent()->id) + "</SelectedType>\n\t<SelectedFamily>" +
           Utf8(family->id) + "</SelectedFamily>\n\t<SelectedProduct>" + Utf8(product.id) +
           "</SelectedProduct>\n</BrenkProductManagerData>\n";
}

// Dialog items count from one and the array from zero: item 13 is read at index 12. Item 0 would
// wrap to the largest size_t, which at() refuses by throwing.
const Json& Item(const Json& dialog, int item) {
    return dialog["items"].at(static_cast<std::size_t>(item) - 1);
}

// The data file `name` of the ready folder, in a linked folder, with `from` replaced by `to`
// once.
void ReplaceInDataFile(const LinkedAddOnFolder& folder, const char* name, const std::string& from,
                       const std::string& to) {
    // The text comes from the built add-on's folder, not from the linked one, so a second call for
    // the same file would start afresh and drop the first replacement. Binary mode keeps the line
    // ends as they are, which patterns over several lines depend on.
    std::ifstream sample(BuiltAddOn().parent_path() / name, std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(sample), std::istreambuf_iterator<char>()};
    const std::size_t found = text.find(from);
    // A fatal assertion returns from this helper only: the calling test is marked as failed but
    // runs on.
    ASSERT_NE(found, std::string::npos) << from;
    text.replace(found, from.size(), to);
    // The callers name this file when they make the folder, which leaves it out there, so this
    // write supplies the only copy the add-on finds.
    WriteTextFile(folder.Path() / name, text);
}

using ProductManagerRunTest = AddOnSessionTest;

TEST_F(ProductManagerRunTest, ACancelledRunSavesTheSelectionAndReportsTheCollectedText) {
    // Chimneys, the first family's second product.
    const brenk::Product& product = *TypeOfCategory(1).GetChildren()[0]->GetChildren()[1];
    // No family is picked, so the category's first one stays current. Picks count from one: "pick
    // 13 2" is the product at index 1 of the catalogue. Item 2 ends the dialog without creating.
    const PlayedSession played = Play({"menu 31666", "click 7", "pick 13 2", "click 2"});
    ASSERT_EQ(played.error, std::nullopt);
    EXPECT_THAT(CommandReports(played), ::testing::ElementsAre(Report(kCleanRun)));
    // The whole console is compared, so the single selection line has to come from the save; a
    // restore would have written a line of its own before it.
    EXPECT_EQ(played.console,
              "**************** Szevasztoooook!!! ********************\n" + SelectionLine(product))
        << "no selection file to restore at first";
    EXPECT_EQ(SelectionFile(), SelectionXml(product));
    EXPECT_EQ(played.Project()["toolbox"], nullptr) << "nothing was created";
    EXPECT_EQ(played.CountOf("CreateAttribute"), 0u);
}

TEST_F(ProductManagerRunTest, ClosingTheWindowSavesTooAndTheNextRunHighlightsTheRestoredProduct) {
    // Roof systems, the second family's third product.
    const brenk::ProductFamily& family = *TypeOfCategory(2).GetChildren()[1];
    const brenk::Product& product = *family.GetChildren()[2];
    // No command closes the dialog here: the script ends while it is open, and the run must still
    // save the selection and make its report.
    const PlayedSession first = Play({"menu 31666", "click 8", "pick 12 2", "pick 13 3"});
    ASSERT_EQ(first.error, std::nullopt);
    EXPECT_THAT(CommandReports(first), ::testing::ElementsAre(Report(kCleanRun)));
    EXPECT_EQ(SelectionFile(), SelectionXml(product));

    // Plays in the same fixture, so this run finds the selection file written by the first one.
    const PlayedSession second = Play({"menu 31666", "dialog", "click 2"});
    ASSERT_EQ(second.error, std::nullopt);
    // The leading line break ties the first line to the start of a console line, and the repeated
    // text requires the restore and the save to follow each other directly.
    EXPECT_THAT(second.console, HasSubstr("\n" + SelectionLine(product) + SelectionLine(product)))
        << "restored, then saved again";
    const Json& dialog = second.document["dialogs"].at(0);
    EXPECT_EQ(dialog["title"], "Brenk Termékkezelő");
    // "selected" counts from one while "entries" is a JSON array from zero, so selected 2 belongs
    // to entries.at(1).
    EXPECT_EQ(Item(dialog, 12)["selected"], 2) << "the family pop-up shows the restored family";
    EXPECT_EQ(Item(dialog, 12)["entries"].at(1)["text"], Utf8(family.name));
    EXPECT_EQ(Item(dialog, 13)["selected"], 3) << "the restored product is highlighted";
    EXPECT_EQ(Item(dialog, 13)["entries"].size(), family.GetChildren().size());
}

// A scripted session sees what the tiles name and which category button shows as current.
TEST_F(ProductManagerRunTest, TheDialogsDocumentHoldsCaptionsAndTheCategoryButtonsState) {
    const PlayedSession played = Play({"menu 31666", "dialog", "click 2"});
    ASSERT_EQ(played.error, std::nullopt);
    const Json& dialog = played.document["dialogs"].at(0);
    for (int button = 6; button <= 11; ++button) {
        // Only the presence and the type of the state are checked, not which button is on.
        EXPECT_TRUE(Item(dialog, button)["checked"].is_boolean()) << "item " << button;
    }
    const Json& tiles = Item(dialog, 18)["entries"];
    ASSERT_FALSE(tiles.empty());
    // With no selection file and no pick, the dialog opens on the first category, family and
    // product, so the first tile is that product's first variation.
    const auto& variation = *TypeOfCategory(0).GetChildren()[0]->GetChildren()[0]->GetChildren()[0];
    EXPECT_EQ(tiles.at(0)["text"], Utf8(variation.name));
    EXPECT_EQ(tiles.at(0)["caption"], Utf8(variation.color->name + L"\n" + variation.layout->name));
    EXPECT_EQ(Item(dialog, 13)["entries"].at(0)["caption"], "") << "products have none";
    // A list entry without a caption holds an empty string, whereas a pop-up entry lacks the key
    // altogether; a script reading captions has to tell the two apart.
    EXPECT_FALSE(Item(dialog, 12)["entries"].at(0).contains("caption")) << "pop-ups show none";
}

TEST_F(ProductManagerRunTest, AMissingAttributeFileIsAnAlertWithItsFullPathAndNoDialog) {
    const LinkedAddOnFolder folder({"brenk_attributes.xml"});
    platform::sim::SessionOptions options = Options();
    options.addOn = folder.Module();
    const PlayedSession played = Play({"menu 31666", "dialog"}, options);
    // The failed run returns without opening a dialog, so the script's second command has nothing
    // to act on. This script error is the proof that no dialog came up.
    EXPECT_EQ(played.error, "line 2: dialog: no dialog is open");
    EXPECT_THAT(CommandReports(played),
                ::testing::ElementsAre(Report(
                    "File not found: " + (folder.Path() / "brenk_attributes.xml").string(), true)));
    EXPECT_EQ(SelectionFile(), "") << "a failed run saves no selection";
}

TEST_F(ProductManagerRunTest, AnExceptionOfTheReadersIsAnAlertWithItsTextAsWell) {
    // A fill loses its name, which the reader requires: the reader throws its own exception,
    // which is not one of the add-on's.
    const LinkedAddOnFolder folder({"brenk_attributes.xml"});
    // The space before the attribute goes with it and the element stays well formed, so the
    // failure comes from the query for the name and not from parsing the XML.
    ReplaceInDataFile(folder, "brenk_attributes.xml", " Name=\"Brenk metszet - tégla\"", "");
    platform::sim::SessionOptions options = Options();
    options.addOn = folder.Module();

    const PlayedSession played = Play({"menu 31666", "menu 31666"}, options);
    ASSERT_EQ(played.error, std::nullopt);
    const std::vector<Json> reports = CommandReports(played);
    ASSERT_EQ(reports.size(), 2u) << "each run reports its failure, and the add-on stays usable";
    EXPECT_EQ(reports[0]["text"],
              "Xml ImportError: No  result for query: @Name(looking for std::wstring)");
    EXPECT_EQ(reports[0]["alert"], true);
    // The second run must fail in just the same way, so nothing of the first failure may be
    // carried over into it.
    EXPECT_EQ(reports[1], reports[0]);
    EXPECT_EQ(SelectionFile(), "");
}

TEST_F(ProductManagerRunTest, TheLibraryIsAddedOnceAndNotAgainWhenItIsInUse) {
    const std::filesystem::path project = special / "project.json";
    platform::sim::SessionOptions options = Options();
    const PlayedSession first = Play({"menu 31666", "click 2", "menu 31666", "click 2"}, options);
    // Each run asks for the libraries in use (GLIB), but sets them (ALIB) only if its own is not
    // among them. Two runs in one session therefore make two GLIB calls and one ALIB call.
    EXPECT_EQ(first.CountOf("GLIB"), 2u);
    EXPECT_EQ(first.CountOf("ALIB"), 1u) << "the second run finds it in use";
    const std::string library = (BuiltAddOn().parent_path() / "Brenk_2014.lib").string();
    EXPECT_EQ(first.Project()["libraries"], Json::array({library}));
    // The first session's project is written out and opened by the second one, which shows that
    // the library is recognised from the project and not from something remembered in the session.
    WriteTextFile(project, first.Project().dump());

    options.project = project;
    const PlayedSession second = Play({"menu 31666", "click 2"}, options);
    EXPECT_EQ(second.CountOf("GLIB"), 1u);
    EXPECT_EQ(second.CountOf("ALIB"), 0u);
    EXPECT_EQ(second.Project()["libraries"], Json::array({library}));
}

TEST_F(ProductManagerRunTest, ACreateFromTheDialogSetsTheAttributesAndTheToolsDefaults) {
    // Building construction's first product's second variation, as a wall with the vector
    // symbol.
    const auto& product = TypeOfCategory(0).GetChildren()[0]->GetChildren()[0];
    // The choice names the second variation, usage 0 and the vector symbol. The same value drives
    // the dialog script and the direct create below, so the two results can be compared.
    const CreateChoice choice{product->GetChildren().at(1), 0, SymbolChoice::Vector};
    const PlayedSession played = Play(CreateScript(choice));
    ASSERT_EQ(played.error, std::nullopt);
    EXPECT_THAT(CommandReports(played), ::testing::ElementsAre(Report(kCleanCreate)));

    const Json& project = played.Project();
    // Creating through the dialog must leave the same project as creating directly from the same
    // choice. The checks after this one pin down single values, which a mistake common to both
    // ways would otherwise hide.
    EXPECT_EQ(project, CreateInProcess({choice}, std::nullopt));
    EXPECT_EQ(project["toolbox"], "wall");
    EXPECT_EQ(project["requests"], Json::parse(R"([{"request": "SETD", "tool": "wall"}])"));
    const Json& wall = project["defaults"]["wall"];
    // The tool's default holds a hundredth of the catalogue's number: a thickness of 30 becomes
    // 0.3.
    EXPECT_DOUBLE_EQ(wall["thickness"].get<double>(), choice.variation->thickness / 100.0);
    const Json& materials = project["attributes"]["buildingMaterials"];
    // The wall refers to its material by attribute index, which need not be the position in the
    // array, so the material is searched for by that index.
    const auto named = std::find_if(materials.begin(), materials.end(), [&](const Json& material) {
        return material["index"] == wall["buildingMaterialIndex"];
    });
    ASSERT_NE(named, materials.end());
    EXPECT_EQ((*named)["name"], Utf8(choice.variation->attributeIds.buildingMaterial));
    EXPECT_EQ(SelectionFile(), SelectionXml(*product));
}

// A user who narrows the list with a filter and confirms at once gets the variation the list
// then highlights: the first one the filter leaves, not the hidden one selected before.
TEST_F(ProductManagerRunTest, ACreateAfterAFilterMakesTheVariationTheDialogHighlights) {
    const auto& product = TypeOfCategory(0).GetChildren()[0]->GetChildren()[0];
    const auto& variations = product->GetChildren();
    // Takes the first variation whose laying pattern differs from the front one's. All variations
    // before it share the front's pattern, so it is also the first of its own pattern, which is
    // the one the filtered list must highlight.
    const auto other = std::find_if(variations.begin(), variations.end(), [&](const auto& v) {
        return v->layout->id != variations.front()->layout->id;
    });
    ASSERT_NE(other, variations.end()) << "the sample's first product has one laying pattern";

    // This session only reads the entries of the filter pop-up, item 15, because the position of
    // the wanted pattern in it is not known beforehand.
    const PlayedSession opened = Play({"menu 31666", "click 6", "dialog", "click 2"});
    const Json& layouts = Item(opened.document["dialogs"].at(0), 15)["entries"];
    std::size_t entry = 0;
    // If no entry has the pattern's name, the loop stops at the size and the assertion after it
    // fails before a wrong pick is played.
    while (entry < layouts.size() && layouts[entry]["text"] != Utf8((*other)->layout->name)) {
        ++entry;
    }
    ASSERT_LT(entry, layouts.size());

    // The entry found counts from zero and picks from one, so entry 1 gives "pick 15 2". The
    // snapshot is taken before "click 1" confirms, so it shows what the user would see at that
    // moment.
    const PlayedSession played = Play(
        {"menu 31666", "click 6", "pick 15 " + std::to_string(entry + 1), "dialog", "click 1"});
    ASSERT_EQ(played.error, std::nullopt);
    const Json& list = Item(played.document["dialogs"].at(0), 18);
    // The next check subtracts one from this number as an unsigned value, so it has to be above
    // zero.
    ASSERT_GT(list["selected"].get<int>(), 0);
    EXPECT_EQ(list["entries"].at(list["selected"].get<std::size_t>() - 1)["text"],
              Utf8((*other)->name));
    // Nothing but the filter was picked, so the create must use the variation's first usage and
    // the vector symbol.
    EXPECT_EQ(
        played.Project(),
        CreateInProcess({{*other, (*other)->usages.front()->GetIndex(), SymbolChoice::Vector}},
                        std::nullopt));
}

// A category without families leaves nothing to confirm: the create button is disabled, and
// nothing of the category shown before stays listed.
TEST_F(ProductManagerRunTest, ACategoryWithoutFamiliesCannotCreate) {
    const LinkedAddOnFolder folder({"Brenk_product_DB_Current.xml"});
    std::ifstream sample(BuiltAddOn().parent_path() / "Brenk_product_DB_Current.xml",
                         std::ios::binary);
    std::string text{std::istreambuf_iterator<char>(sample), std::istreambuf_iterator<char>()};
    // The chimneys' variations move to a type of their own; "kemeny" keeps no family.
    const std::string from = "type_ID=\"kemeny\"";
    // Searching again from the same position cannot loop for ever: the new value goes on with
    // "-regi" where the pattern has its closing quote, so replaced text no longer matches.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at)) {
        text.replace(at, from.size(), "type_ID=\"kemeny-regi\"");
    }
    const std::string type = "<ProductType id=\"kemeny\"";
    // The new type goes in front of the old element, which stays as it is, so "click 7" still has
    // "kemeny" to show. Were the element not found, replace() would throw and the test would fail.
    text.replace(text.find(type), type.size(),
                 "<ProductType id=\"kemeny-regi\" displayName=\"Régi\"/>" + type);
    WriteTextFile(folder.Path() / "Brenk_product_DB_Current.xml", text);
    platform::sim::SessionOptions options = Options();
    options.addOn = folder.Module();

    const PlayedSession played = Play({"menu 31666", "click 7", "dialog", "click 1"}, options);
    // Clicking the disabled button is a script error, and here it is the expected outcome. The
    // snapshot was taken one command earlier and so is still in the document.
    ASSERT_TRUE(played.error);
    EXPECT_THAT(*played.error, HasSubstr("item 1 (button) is disabled"));
    const Json& dialog = played.document["dialogs"].at(0);
    EXPECT_FALSE(Item(dialog, 1)["enabled"].get<bool>());
    for (const int list : {12, 13, 18, 20}) {
        EXPECT_TRUE(Item(dialog, list)["entries"].empty()) << list;
    }
    EXPECT_EQ(played.Project()["toolbox"], nullptr);
    // The selection is saved even after the script error: the type is kept, and the family and
    // product are written as empty elements.
    EXPECT_THAT(SelectionFile(), HasSubstr("<SelectedType>kemeny</SelectedType>\n\t"
                                           "<SelectedFamily></SelectedFamily>\n\t"
                                           "<SelectedProduct></SelectedProduct>"));
}

TEST_F(ProductManagerRunTest, AFailureInTheCreateClosesTheDialogAndEndsTheRunWithAnAlert) {
    // The first composite loses its last skin line, which its import refuses by throwing: out of
    // the create button's handler, through the dialog, to the run.
    const LinkedAddOnFolder folder({"brenk_attributes.xml"});
    // The pattern ends with the closing tag of the composite, so it matches only a skin line that
    // is the last one. The closing tag is put back to keep the file well formed.
    ReplaceInDataFile(folder, "brenk_attributes.xml",
                      "<SkinFaceLine>\n\t\t\t\t\t<LineType>1</LineType>\n\t\t\t\t\t<Pen>1</Pen>"
                      "\n\t\t\t\t</SkinFaceLine>\n\t\t\t</CompositeWall>",
                      "</CompositeWall>");
    platform::sim::SessionOptions options = Options();
    options.addOn = folder.Module();
    const auto& product = TypeOfCategory(0).GetChildren()[0]->GetChildren()[0];
    std::vector<std::string> script =
        CreateScript({product->GetChildren().at(0), 0, SymbolChoice::Vector});
    // A further command after the failing create shows that the session goes on; its shell request
    // is the one counted at the end.
    script.emplace_back("menu 31668");

    const PlayedSession played = Play(script, options);
    ASSERT_EQ(played.error, std::nullopt) << "the dialog closed and the script went on";
    // The run ends with the exception's text as its only report. The collected text of line breaks
    // that a finished run gives must not follow.
    EXPECT_THAT(
        CommandReports(played),
        ::testing::ElementsAre(Report("boost::size(a.LineComponents()) != c.nComps + 1", true)))
        << "no final report";
    EXPECT_EQ(SelectionFile(), "") << "no selection saved";
    EXPECT_FALSE(played.Project()["attributes"]["fills"].empty())
        << "what was created before the failure stays";
    EXPECT_EQ(played.Project()["toolbox"], nullptr);
    EXPECT_EQ(played.document["shell"].size(), 1u) << "the add-on takes the next command";
}

TEST_F(ProductManagerRunTest, TheManualAndTheProductPageOpenThroughTheShell) {
    const auto& family = *TypeOfCategory(0).GetChildren()[0];
    const auto& products = family.GetChildren();
    // The product is searched for because not every product need have a page; its position plus
    // one is the number to pick.
    const auto withSite = std::find_if(products.begin(), products.end(), [](const auto& product) {
        return !product->website.empty();
    });
    ASSERT_NE(withSite, products.end());
    const PlayedSession played = Play({"menu 31668", "menu 31666",
                                       "pick 13 " + std::to_string(withSite - products.begin() + 1),
                                       "click 24", "dialog", "click 2"});
    ASSERT_EQ(played.error, std::nullopt);
    // The array fixes the order as well: the manual was asked for first, and the page opened by
    // item 24 comes second.
    EXPECT_EQ(
        played.document["shell"],
        Json::array(
            {{{"verb", "open"},
              {"target", (BuiltAddOn().parent_path() / "Brenk_Dezovared_Vevirovoro.pdf").string()}},
             {{"verb", "open"}, {"target", (*withSite)->website}}}));
    EXPECT_EQ(played.document["dialogs"].size(), 1u) << "the dialog stays open";
    EXPECT_EQ(CommandReports(played).size(), 1u) << "the manual reports nothing";
}

TEST_F(ProductManagerRunTest, TheManualOfAnUnknownFolderIsAnAlert) {
    platform::sim::SessionOptions options = Options();
    // The injected failure hits the call that finds the add-on's own folder. Both commands need
    // that folder, so each of them ends in the same alert.
    options.failures.push_back(platform::sim::ParseFailureInjection("GetOwnLocation"));
    const PlayedSession played = Play({"menu 31668", "menu 31666"}, options);
    EXPECT_THAT(CommandReports(played), ::testing::ElementsAre(Report("Error in GS call!", true),
                                                               Report("Error in GS call!", true)));
    EXPECT_TRUE(played.document["shell"].empty());
    EXPECT_EQ(played.CountOf("ALIB"), 0u) << "no library without the add-on's folder";
}

// A manual that is not there as a file: the user is told which file, and the shell gets nothing.
struct AbsentManualCase {
    // Also used as the suffix of the test's name, so it may hold only letters, digits and
    // underscores and must differ between the cases.
    const char* name;
    bool folder;  // a folder in its place, else nothing
    // The text in front of the file's path, with its trailing space; the test appends the path to
    // it.
    const char* message;
};

// GoogleTest finds this overload through the namespace of the type and prints the case's name in
// place of its raw bytes.
void PrintTo(const AbsentManualCase& value, std::ostream* out) {
    *out << value.name;
}

// Joins the session fixture with the parameter interface that TEST_P needs, so the body can use
// both Play and GetParam.
class AbsentManualTest : public ProductManagerRunTest,
                         public ::testing::WithParamInterface<AbsentManualCase> {};

TEST_P(AbsentManualTest, IsAnAlertNamingTheFileAndNoRequest) {
    constexpr const char* kManual = "Brenk_Dezovared_Vevirovoro.pdf";
    // The manual is left out of the linked folder, so its place is free for the directory that one
    // of the cases creates there.
    const LinkedAddOnFolder folder({kManual});
    if (GetParam().folder) {
        std::filesystem::create_directory(folder.Path() / kManual);
    }
    platform::sim::SessionOptions options = Options();
    options.addOn = folder.Module();
    const PlayedSession played = Play({"menu 31668", "menu 31666"}, options);
    ASSERT_EQ(played.error, std::nullopt);
    const std::vector<Json> reports = CommandReports(played);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0], Report(GetParam().message + (folder.Path() / kManual).string(), true));
    // The second command shows that a missing manual concerns only the manual: the product manager
    // makes its usual report, not an alert.
    EXPECT_EQ(reports[1], Report(kCleanRun)) << "the product manager runs as before";
    EXPECT_TRUE(played.document["shell"].empty());
}

// The lambda replaces the default numbering, so the cases end in "/Missing" and "/AFolder" instead
// of "/0" and "/1".
INSTANTIATE_TEST_SUITE_P(
    Places, AbsentManualTest,
    ::testing::Values(AbsentManualCase{"Missing", false, "File not found: "},
                      AbsentManualCase{"AFolder", true, "not a regular file: "}),
    [](const ::testing::TestParamInfo<AbsentManualCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bpm::testing
