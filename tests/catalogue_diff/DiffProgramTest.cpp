// brenk-pm diff as its users run it: the exit statuses, the JSON document, and the failures that
// leave standard output empty.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "tests/catalogue_diff/DiffFixture.hpp"
#include "tests/common/ProgramRun.hpp"
#include "tests/common/TestFiles.hpp"

namespace {

using bpm::testing::CatalogueCopies;
using bpm::testing::kAttributes;
using bpm::testing::RunProgram;

// Runs the built program on both copies, with any further options placed after the folders.
bpm::testing::ProgramResult Diff(const CatalogueCopies& copies,
                                 std::vector<std::string> more = {}) {
    std::vector<std::string> arguments = {"diff", "--old", copies.Old().string(), "--new",
                                          copies.New().string()};
    arguments.insert(arguments.end(), more.begin(), more.end());
    return RunProgram(BRENK_PM_PROGRAM, arguments);
}

TEST(DiffProgramTest, NothingChangedIsStatusZero) {
    const CatalogueCopies copies;
    const auto result = Diff(copies);
    EXPECT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.out, "Summary: the catalogues mean the same\n");
    EXPECT_EQ(result.err, "");
}

// Renaming a material that one variation uses gives three changes: the affected variation comes
// first, then the added material and the removed one. That is why the checks below start at index
// 1.
TEST(DiffProgramTest, TheJsonDocumentHasTheChangesTheProjectAndTheSummary) {
    const CatalogueCopies copies;
    copies.EditNew(kAttributes, "Name=\"Paver\"", "Name=\"Clay paver\"");
    const auto result = Diff(copies, {"--format", "json"});
    // Status 1 means that differences were found. The test stops on any other status, since
    // parsing an output that is not JSON would throw.
    ASSERT_EQ(result.exitCode, 1) << result.err;
    nlohmann::ordered_json document = nlohmann::ordered_json::parse(result.out);
    // The places name the folders as they were given.
    const std::string oldFile = (copies.Old() / kAttributes).string();
    const std::string newFile = (copies.New() / kAttributes).string();
    EXPECT_EQ(document["changes"][1], nlohmann::ordered_json::parse(R"({"kind": "buildingMaterial",
        "name": "Clay paver", "change": "added",
        "fields": [{"field": "name", "old": "Paver", "new": "Clay paver"}],
        "old": null, "new": {"file": ")" + newFile + R"(", "line": 158}})"));
    EXPECT_EQ(document["changes"][2]["old"],
              nlohmann::ordered_json::parse(R"({"file": ")" + oldFile + R"(", "line": 158})"));
    // The changes hold paths of the temporary folder and were checked above. Without them the rest
    // is fixed text, and the ordered JSON type keeps the keys as the program wrote them, so their
    // order is checked too.
    document.erase("changes");
    EXPECT_EQ(document.dump(),
              R"({"project":[],"summary":{"added":1,"removed":1,"changed":0,"affected":1,)"
              R"("byKind":{"variation":{"affected":1},"buildingMaterial":{"added":1,"removed":1}},)"
              R"("projectChanged":0,"projectGone":0}})");
}

// One command line that must fail, with a part of the message expected on standard error.
struct FailureCase {
    const char* name;
    // A leading "@" marks a path inside the test's temporary folder, which is not known when the
    // cases are written down.
    std::vector<std::string> arguments;
    std::string message;
};

class DiffFailureTest : public ::testing::TestWithParam<FailureCase> {};

// A catalogue or a project that cannot be loaded is status 2, with the reason on standard error
// and nothing on standard output.
TEST_P(DiffFailureTest, IsStatusTwoWithTheReasonAndNoOutput) {
    const CatalogueCopies copies;
    // The text ends where a value should follow, so it cannot be parsed as JSON.
    copies.Folder().Write("broken.json", "{\"attributes\": ");
    std::vector<std::string> arguments;
    // Taken by value because a marked argument is overwritten: "@old" becomes the folder's path
    // followed by "old". Arguments without the mark pass unchanged, which keeps the empty path of
    // the last case empty.
    for (std::string argument : GetParam().arguments) {
        if (argument.starts_with("@")) {
            argument = (copies.Folder() / argument.substr(1)).string();
        }
        arguments.push_back(argument);
    }
    const auto result = RunProgram(BRENK_PM_PROGRAM, arguments);
    EXPECT_EQ(result.exitCode, 2);
    EXPECT_EQ(result.out, "");
    // Searches for a part only, as the full message may contain the temporary path.
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
}

// The names "missing" and "none.json" are never created in the folder, while "old" and "new" come
// from the fixture, so each case has a single cause of failure.
INSTANTIATE_TEST_SUITE_P(
    Failures, DiffFailureTest,
    ::testing::Values(
        FailureCase{
            "OldFolderMissing", {"diff", "--old", "@missing", "--new", "@new"}, "File not found: "},
        FailureCase{
            "NewFolderMissing", {"diff", "--old", "@old", "--new", "@missing"}, "File not found: "},
        FailureCase{"ProjectMalformed",
                    {"diff", "--old", "@old", "--new", "@new", "--project", "@broken.json"},
                    "broken.json"},
        FailureCase{"ProjectMissing",
                    {"diff", "--old", "@old", "--new", "@new", "--project", "@none.json"},
                    "none.json"},
        FailureCase{
            "EmptyOldPath", {"diff", "--old", "", "--new", "@new"}, "empty path for --old"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
