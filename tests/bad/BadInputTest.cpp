// The corpus of bad inputs (tests/data/bad/cases.json), each run as its users meet it: through
// brenk-pm check, brenk-pm create, and a scripted session of the simulated ArchiCAD with the
// built add-on. What each must show is in the table; what holds for every case is here: no run
// crashes, a failed load leaves the project as it was, and the add-on takes the next command.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <string>
#include <system_error>
#include <vector>

#include "platform/simulator/SimulatedEnvironment.hpp"
#include "tests/bad/BadInputCase.hpp"
#include "tests/common/ProgramRun.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {

// GoogleTest finds this by the type's namespace, so it stands outside the unnamed one. Failures
// then show the case's name.
void PrintTo(const BadInputCase& badCase, std::ostream* out) {
    *out << badCase.name;
}

namespace {

using Json = nlohmann::json;

// The reports the entry points make before any command.
constexpr std::size_t kEntryReports = 6;

// What a clean create of the variation below leaves in the selection file.
const std::string kSelection =
    "<?xml version=\"1.0\"?>\n<BrenkProductManagerData>\n\t<SelectedType>magasep</SelectedType>\n"
    "\t<SelectedFamily>MB-FB</SelectedFamily>\n\t<SelectedProduct>MB-FB-30</SelectedProduct>\n"
    "</BrenkProductManagerData>\n";

// The restored product's first variation as a wall with the vector symbol: what the session's
// "click 1" creates, and what brenk-pm create is asked for.
const std::vector<std::string> kCreateSelection = {
    "--type",      "magasep",      "--family", "MB-FB", "--product", "MB-FB-30",
    "--variation", "MB-FB-30-001", "--usage",  "wall",  "--symbol",  "vector"};

const std::filesystem::path kReadyFolder = std::filesystem::path(BPM_ADDON_MODULE).parent_path();

// The module is only linked, under the name that CasePlaces::Module gives, while the data files
// are real copies, so that edits to them leave the ready folder as it was.
void CopyReadyFolder(const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    std::filesystem::create_symlink(BPM_ADDON_MODULE, to / BPM_ADDON_FILE_NAME);
    for (const char* entry : {"brenk_attributes.xml", "Brenk_product_DB_Current.xml",
                              "Brenk_2014.lib", "Brenk_Dezovared_Vevirovoro.pdf", "Icons"}) {
        std::filesystem::copy(kReadyFolder / entry, to / entry,
                              std::filesystem::copy_options::recursive);
    }
}

// A file's bytes, or a mark for a folder or nothing in its place.
std::string StateOf(const std::filesystem::path& path) {
    // With an error code the queries answer false instead of throwing. A link that leads nowhere
    // counts as nothing, because exists follows links.
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        return "(a folder)";
    }
    if (!std::filesystem::exists(path, error)) {
        return "(nothing)";
    }
    return ReadWholeFile(path);
}

std::vector<std::string> ExpectedLines(const Json& lines, const CasePlaces& places) {
    std::vector<std::string> expected;
    for (const Json& line : lines) {
        // Escapes are decoded before the places go in, so a folder name that happens to contain
        // "\x" is not decoded by mistake.
        expected.push_back(WithPlaces(DecodeBytes(line.get<std::string>()), places));
    }
    return expected;
}

std::string Shown(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += "  " + line + "\n";
    }
    return text;
}

// Each test gets its own folder with a ready add-on, a selection file and, unless the case says
// no, a project made by a clean create. The case's edits come last, so the test bodies meet a bad
// input on top of a state that was good.
class BadInput : public ::testing::TestWithParam<BadInputCase> {
protected:
    void SetUp() override {
        const Json& entry = GetParam().entry;
        // The folder names go through DecodeBytes as well, so a case can run from a path whose
        // bytes are not UTF-8.
        places.dataFolder =
            root / DecodeBytes(entry.value("folder", std::string("BrenkProductManager")));
        places.special = root / DecodeBytes(entry.value("specialFolder", std::string("special")));
        places.project = root / "project.json";
        // Set before the first program runs, and only now because the path depends on the case.
        specialVariable.emplace(platform::SpecialFolderVariable, places.special.string());

        CopyReadyFolder(places.dataFolder);
        std::filesystem::create_directories(places.SelectionFile().parent_path());
        // This is the text a clean create writes, so the default session's create leaves the
        // file's bytes the same and counts as "unchanged".
        WriteTextFile(places.SelectionFile(), kSelection);
        hasProject = entry.value("project", true);
        if (hasProject) {
            // This must come before the edits, since it needs the catalogue while it is still
            // good.
            const ProgramResult first =
                BrenkPm(With({"create", "--data", places.dataFolder.string(), "--save",
                              places.project.string()}));
            // A fatal failure in SetUp keeps the test body from running; TearDown still follows.
            ASSERT_EQ(first.exitCode, 0) << "the clean catalogue: " << first.err;
        }
        try {
            // Edits run in the table's order, and a later one sees what the earlier ones left.
            for (const Json& edit : entry.value("edits", Json::array())) {
                ApplyEdit(edit, places);
            }
        } catch (const CannotMakeReadOnly& error) {
            // Only this exception skips the test. Any other, such as an edit whose text is not
            // found, fails it.
            GTEST_SKIP() << error.what();
        }
    }

    // Runs after failed and skipped tests too, and before the members are destroyed, so the
    // folders are writable by the time root goes.
    void TearDown() override { MakeWritableAgain(places); }

    static ProgramResult BrenkPm(const std::vector<std::string>& arguments) {
        return RunProgram(BRENK_PM_PROGRAM, arguments);
    }

    static std::vector<std::string> With(std::vector<std::string> arguments,
                                         const std::vector<std::string>& more = kCreateSelection) {
        arguments.insert(arguments.end(), more.begin(), more.end());
        return arguments;
    }

    // The table's expectation of a run, or the one it derives from: create answers as check did
    // unless the case says otherwise.
    Json CheckExpectation() const { return GetParam().entry.at("check"); }
    // A "create" entry replaces the check's expectation whole, so it needs its own status and
    // lines.
    Json CreateExpectation() const { return GetParam().entry.value("create", CheckExpectation()); }
    // Status 2 stands for a load that failed, in check's expectation as in create's.
    bool LoadFails() const { return CheckExpectation().at("status") == 2; }

    // Declared first and so destroyed last, after the variable that holds a path below it.
    TempFolder root;
    CasePlaces places;
    std::optional<ScopedEnvironmentVariable> specialVariable;
    bool hasProject = true;
};

TEST_P(BadInput, CheckPrintsTheExpectedLinesAndStatus) {
    const Json expected = CheckExpectation();
    const ProgramResult result = BrenkPm({"check", "--data", places.dataFolder.string()});
    const int status = expected.at("status").get<int>();
    EXPECT_EQ(result.exitCode, status) << result.err;
    // A failed load reports on standard error, any other outcome on standard output.
    const std::vector<std::string> lines = NonEmptyLines(status == 2 ? result.err : result.out);
    const std::vector<std::string> want = ExpectedLines(expected.at("lines"), places);
    EXPECT_TRUE(LinesMatch(want, lines)) << "expected:\n"
                                         << Shown(want) << "got:\n"
                                         << Shown(lines);
    if (status == 2) {
        EXPECT_EQ(result.out, "") << "a failed load prints nothing on standard output";
    }
}

TEST_P(BadInput, CreateReportsTheSameAndKeepsTheProjectWhereNothingWasCreated) {
    const Json expected = CreateExpectation();
    std::vector<std::string> arguments = {"create", "--data", places.dataFolder.string()};
    if (hasProject) {
        // The project is read from and saved to the same file, so a failed run that saved anyway
        // would show in its bytes.
        arguments.insert(arguments.end(),
                         {"--project", places.project.string(), "--save", places.project.string()});
    }
    const std::string projectBefore = hasProject ? StateOf(places.project) : "";
    const ProgramResult result =
        BrenkPm(With(arguments, GetParam().entry.value("createSelection", kCreateSelection)));
    const int status = expected.at("status").get<int>();
    EXPECT_EQ(result.exitCode, status) << result.err;
    std::vector<std::string> lines;
    if (status == 2) {
        EXPECT_EQ(result.out, "");
        lines = NonEmptyLines(result.err);
    } else if (result.exitCode != 2) {
        // The output is parsed only when the run did not fail to load. If it failed against
        // expectation, the lines stay empty and the comparison below reports it, instead of a
        // parse error ending the test.
        lines = NonEmptyLines(Json::parse(result.out).at("report").get<std::string>());
    }
    const std::vector<std::string> want = ExpectedLines(expected.at("lines"), places);
    EXPECT_TRUE(LinesMatch(want, lines)) << "expected:\n"
                                         << Shown(want) << "got:\n"
                                         << Shown(lines);
    if (hasProject && status == 2) {
        EXPECT_TRUE(StateOf(places.project) == projectBefore) << "the project was changed";
    }
}

TEST_P(BadInput, TheAddOnInASessionReportsItAndTakesTheNextCommand) {
    const Json session = GetParam().entry.value("session", Json::object());
    // With a failed load there is no dialog to click in. Both scripts end with a second command,
    // which shows that the add-on still answers after the first.
    std::vector<std::string> script =
        LoadFails() ? std::vector<std::string>{"menu 31666", "menu 31668"}
                    : std::vector<std::string>{"menu 31666", "dialog", "click 1", "menu 31668"};
    if (session.contains("script")) {
        // A script in the table replaces the default one whole; its lines get the places put in
        // but no escapes decoded.
        script = session.at("script").get<std::vector<std::string>>();
        for (std::string& line : script) {
            line = WithPlaces(line, places);
        }
    }
    std::string scriptText;
    for (const std::string& line : script) {
        scriptText += line + "\n";
    }
    const std::filesystem::path scriptFile = root.Write("session.script", scriptText);
    const std::filesystem::path document = root / "session.json";
    std::vector<std::string> arguments = {
        "--headless",        "--addon", places.Module().string(), "--script",
        scriptFile.string(), "--out",   document.string()};
    const std::string selectionBefore = StateOf(places.SelectionFile());
    // Taken without a project as well, where it is the mark for nothing, so that the early return
    // below can compare it.
    const std::string projectBefore = StateOf(places.project);
    if (hasProject) {
        arguments.insert(arguments.end(), {"--project", places.project.string()});
    }
    if (hasProject || session.value("save", false)) {
        arguments.insert(arguments.end(), {"--save", places.project.string()});
    }
    const ProgramResult result = RunProgram(ARCHICAD_SIM_PROGRAM, arguments);
    ASSERT_EQ(result.exitCode, session.value("status", 0)) << result.err;
    const std::vector<std::string> console = NonEmptyLines(result.err);
    for (const std::string& written : console) {
        // What the module's and the host's boundaries write when an exception reaches them.
        EXPECT_FALSE(LineMatches("* failed: *", written) ||
                     LineMatches("Host operation *", written))
            << "an exception reached an entry point or the host: " << written;
    }
    // These may stand anywhere in the console among other lines, unlike the reports, which must
    // match line for line.
    for (const std::string& line : ExpectedLines(session.value("console", Json::array()), places)) {
        EXPECT_TRUE(
            std::any_of(console.begin(), console.end(),
                        [&](const std::string& written) { return LineMatches(line, written); }))
            << "the console lacks: " << line << "\n"
            << result.err;
    }
    const std::string selection = session.value("selection", std::string("unchanged"));
    // Any word but "unchanged" demands that the file differs from before. "saved" therefore suits
    // only a case whose edits had altered the file.
    EXPECT_EQ(StateOf(places.SelectionFile()) == selectionBefore, selection == "unchanged");
    if (!std::filesystem::exists(document)) {
        // A session the host refused to start (its project): nothing written.
        EXPECT_NE(result.exitCode, 0);
        EXPECT_TRUE(StateOf(places.project) == projectBefore) << "the project was changed";
        return;
    }
    const Json played = Json::parse(ReadWholeFile(document));

    // The reports of the commands, after the entry points'.
    Json wantReports = session.value("reports", Json());
    // Null means that the table gives no reports. An empty list is different: it demands that
    // there are none. By default a failed load gives one alert with just the first of check's
    // lines, and a good one gives one plain report with create's lines.
    if (wantReports.is_null()) {
        wantReports =
            LoadFails()
                ? Json::array(
                      {{{"alert", true}, {"lines", {CheckExpectation().at("lines").at(0)}}}})
                : Json::array({{{"alert", false}, {"lines", CreateExpectation().at("lines")}}});
    }
    const Json& reports = played.at("report");
    // Fatal, because the loop below relies on the count. With one wanted report there must be
    // seven, and the wanted one is at index 6.
    ASSERT_EQ(reports.size(), kEntryReports + wantReports.size()) << reports.dump(1);
    for (std::size_t i = 0; i < wantReports.size(); ++i) {
        const Json& report = reports.at(kEntryReports + i);
        EXPECT_EQ(report.at("alert"), wantReports[i].at("alert")) << report.dump();
        const std::vector<std::string> want = ExpectedLines(wantReports[i].at("lines"), places);
        const std::vector<std::string> lines = NonEmptyLines(report.at("text").get<std::string>());
        EXPECT_TRUE(LinesMatch(want, lines)) << "report " << i << ", expected:\n"
                                             << Shown(want) << "got:\n"
                                             << Shown(lines);
    }
    if (session.contains("iconless")) {
        // Item and entry (from 1) of the first recorded dialog that must show no icon.
        const auto item = session.at("iconless").at(0).get<std::size_t>();
        const auto entry = session.at("iconless").at(1).get<std::size_t>();
        const Json& entries = played.at("dialogs").at(0).at("items").at(item - 1).at("entries");
        EXPECT_EQ(entries.at(entry - 1).at("icon"), false) << entries.dump();
    }
    // The proof needs that command to be the script's last, as the last shell request is compared.
    // Its path must lie in this case's own data folder.
    if (script.back() == "menu 31668" && !session.value("noManual", false)) {
        ASSERT_FALSE(played.at("shell").empty()) << "the add-on did not take the next command";
        EXPECT_EQ(played.at("shell").back().at("target"),
                  (places.dataFolder / "Brenk_Dezovared_Vevirovoro.pdf").string())
            << "the add-on did not take the next command";
    }

    // Beyond having changed, the file must now hold exactly what a clean create writes.
    if (selection == "saved") {
        EXPECT_EQ(StateOf(places.SelectionFile()), kSelection);
    }
    if (hasProject) {
        // Every create sends the host its settings request.
        const bool created = played.at("project").at("requests").size() >
                             Json::parse(projectBefore).at("requests").size();
        EXPECT_EQ(created, session.value("creates", !LoadFails()));
        // A create that set no tool may still have made its attributes.
        if (session.value("project", created ? "changed" : "unchanged") == "unchanged") {
            EXPECT_TRUE(ReadWholeFile(places.project) == projectBefore)
                << "the project was changed";
        }
    }
}

// GoogleTest accepts only letters, digits and underscores in these names and refuses duplicates,
// so the names in the table must keep to that.
std::string CaseName(const ::testing::TestParamInfo<BadInputCase>& info) {
    return info.param.name;
}

// GoogleTest calls the generator when it registers the tests at start-up, after static objects
// such as the table's path are initialised. A table that does not read therefore shows before any
// test runs.
INSTANTIATE_TEST_SUITE_P(Corpus, BadInput, ::testing::ValuesIn(LoadBadInputCases()), CaseName);

}  // namespace
}  // namespace bpm::testing
