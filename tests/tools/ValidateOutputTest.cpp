// The report of brenk-pm validate: the text lines, their order, the colours on a terminal, the
// JSON document and the exit status.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tools/brenk_pm/validate/ValidationOutput.hpp"

namespace bpm::testing {
namespace {

using brenk::validate::ProblemKind;
using brenk::validate::Validation;

// A report with three errors and one warning, shared by the text, colour and JSON tests. The
// problems are added out of order on purpose, so that the expected output depends on the sort.
Validation Made() {
    Validation validation;
    validation.variations = 3;
    validation.dryRunDone = true;
    validation.dryRun.selections = 5;
    auto& problems = validation.problems;
    problems.Warning(ProblemKind::File, {"Icons/a.png", 0, 0}, "unused", {"Icons/a.png"});
    problems.Error(ProblemKind::Usage, {"Brenk_product_DB_Current.xml", 9, 3}, "later");
    problems.Error(ProblemKind::Check, {"Brenk_product_DB_Current.xml", 2, 5}, "earlier",
                   {"v1", "kek"});
    problems.Error(ProblemKind::Value, {"brenk_attributes.xml", 40, 7}, "value");
    // Puts the attribute file first, then the products by line (2 before 9), then the icons. Tests
    // that pick a problem by index rely on this.
    problems.Sort(brenk::validate::ReportFileOrder());
    return validation;
}

// The counts by kind have an order of their own: "check" leads them although the "value" problem
// is printed first. Kinds without a problem get no line, and ids appear in brackets just where a
// problem has some.
TEST(ValidateOutput, TextIsGroupedByFileAndSortedByLineThenCounted) {
    std::ostringstream text;
    brenk::validate::WriteText(text, Made(), false);
    EXPECT_EQ(text.str(),
              "brenk_attributes.xml:40:7: error: value\n"
              "Brenk_product_DB_Current.xml:2:5: error: earlier [v1, kek]\n"
              "Brenk_product_DB_Current.xml:9:3: error: later\n"
              "Icons/a.png: warning: unused [Icons/a.png]\n"
              "Summary: 3 errors, 1 warning\n"
              "  check:      1 error\n"
              "  value:      1 error\n"
              "  usage:      1 error\n"
              "  file:       1 warning\n"
              "Checked 3 variations; the dry run created 5 selections.\n");
}

TEST(ValidateOutput, ColoursMarkThePlaceAndTheSeverity) {
    std::ostringstream text;
    brenk::validate::WriteText(text, Made(), true);
    // The place is bold, an error bold red and a warning bold yellow; each is reset before the
    // plain text goes on.
    EXPECT_NE(text.str().find("\033[1mbrenk_attributes.xml:40:7:\033[0m \033[1;31merror:\033[0m "
                              "value\n"),
              std::string::npos)
        << text.str();
    EXPECT_NE(text.str().find("\033[1;33mwarning:\033[0m"), std::string::npos);
}

TEST(ValidateOutput, JsonHoldsTheSameProblemsAndTheSummary) {
    const nlohmann::ordered_json document = brenk::validate::ToJson(Made());
    ASSERT_EQ(document["problems"].size(), 4U);
    // Index 1 is the "earlier" problem, as the attribute file's one sorts before it. The ordered
    // JSON type keeps the keys as they were inserted, so the whole dump can be compared.
    EXPECT_EQ(document["problems"][1].dump(),
              R"({"severity":"error","kind":"check","file":"Brenk_product_DB_Current.xml",)"
              R"("line":2,"column":5,"message":"earlier","ids":["v1","kek"]})");
    EXPECT_EQ(document["summary"]["errors"], 3);
    EXPECT_EQ(document["summary"]["kinds"]["file"]["warnings"], 1);
    EXPECT_EQ(document["summary"]["selections"], 5);
    // This one never had dryRunDone set, so the count is null and not 0, which would read as a dry
    // run that created nothing.
    Validation withoutDryRun;
    EXPECT_TRUE(brenk::validate::ToJson(withoutDryRun)["summary"]["selections"].is_null());
}

// One validation grows through the cases: with nothing found even strict gives 0, a warning gives
// 1 under strict alone, and an error gives 1 without it.
TEST(ValidateOutput, WarningsFailOnlyWhenStrict) {
    Validation validation;
    EXPECT_EQ(brenk::validate::ExitStatusOf(validation, true), 0);
    validation.problems.Warning(ProblemKind::Name, {"x", 1, 1}, "w");
    EXPECT_EQ(brenk::validate::ExitStatusOf(validation, false), 0);
    EXPECT_EQ(brenk::validate::ExitStatusOf(validation, true), 1);
    validation.problems.Error(ProblemKind::Name, {"x", 1, 1}, "e");
    EXPECT_EQ(brenk::validate::ExitStatusOf(validation, false), 1);
}

}  // namespace
}  // namespace bpm::testing
