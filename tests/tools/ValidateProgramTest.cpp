// brenk-pm validate as its users run it: on the bundled sample, which is clean, and on a
// catalogue with one planted fault of each kind, in both output formats.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tests/common/ProgramRun.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {
namespace {

// The committed sample; the expected counts in the tests below change with it.
const std::string kSample = std::string(BPM_SOURCE_DIR) + "/data/sample";
const std::string kPlanted = std::string(BPM_SOURCE_DIR) + "/tests/data/validate/planted";

// The list is taken by value so that the subcommand can be put in front without touching the
// caller's arguments.
ProgramResult Validate(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "validate");
    return RunProgram(BRENK_PM_PROGRAM, arguments);
}

// The first line of the planted file that holds `marker`.
int LineIn(const std::string& file, const std::string& marker) {
    std::istringstream lines(ReadWholeFile(kPlanted + "/" + file));
    // Raised before each comparison, so the first line counts as 1, as in the reports.
    int number = 0;
    for (std::string line; std::getline(lines, line);) {
        ++number;
        if (line.find(marker) != std::string::npos) {
            return number;
        }
    }
    // A marker that is gone from the planted file fails the test here without stopping it. The 0
    // returned is no real line, so the comparison that uses it fails too.
    ADD_FAILURE() << "no " << marker << " in " << file;
    return 0;
}

// "FILE:LINE:" of that line.
std::string At(const std::string& file, const std::string& marker) {
    return file + ":" + std::to_string(LineIn(file, marker)) + ":";
}

// The first run names no folder and the second names the sample, and both must give the same
// counts, which ties the default folder to the sample. The second also adds --strict, which
// changes nothing where there are no warnings.
TEST(BrenkPmValidate, TheBundledSampleIsCleanInEitherFormat) {
    const auto text = Validate({});
    EXPECT_EQ(text.exitCode, 0) << text.err;
    EXPECT_EQ(text.out,
              "Summary: 0 errors, 0 warnings\n"
              "Checked 223 variations; the dry run created 832 selections.\n");
    EXPECT_EQ(text.err, "");

    const auto json = Validate({"--data", kSample, "--format", "json", "--strict"});
    EXPECT_EQ(json.exitCode, 0) << json.err;
    const nlohmann::json document = nlohmann::json::parse(json.out);
    EXPECT_EQ(document["problems"], nlohmann::json::array());
    EXPECT_EQ(document["summary"]["errors"], 0);
    EXPECT_EQ(document["summary"]["warnings"], 0);
    EXPECT_EQ(document["summary"]["variations"], 223);
    EXPECT_EQ(document["summary"]["selections"], 832);
}

struct Planted {
    const char* file;
    // The first line holding this text is used, so it must not occur earlier in the file.
    const char* marker;  // on the fault's line
    const char* line;    // the rest of the report line, from the severity on
};

// One fault of each kind, as tests/data/validate/planted holds them.
const Planted kPlantedFaults[] = {
    {"Brenk_product_DB_Current.xml", "<color_ID>kek",
     "error: Undefined Color kek referenced in variation p30-1 [p30-1, kek]"},
    {"brenk_attributes.xml", "<CutFill>9",
     "error: CutFill 9 names no fill; the add-on leaves the reference empty [Tégla, 9]"},
    {"brenk_attributes.xml", "<Fill Idx=\"1\" Name=\"Kép\"",
     "error: Idx 1 is given twice among the fills (also at line 5); references to it find the "
     "one read last [Kép, 1]"},
    {"brenk_attributes.xml", "<Angle>fok",
     "error: OffsetedFillLine/Angle \"fok\" is not a number (the add-on reads 0) [Vonalas]"},
    {"brenk_attributes.xml", "<EndFacePen>70000",
     "error: Skin/EndFacePen 70000 does not fit the host's 16-bit field (it becomes 4464) "
     "[Fal 30]"},
    {"brenk_attributes.xml", "<CompositeWall",
     "error: the composite has 1 skin and 1 SkinFaceLine element; the host needs 2 (creating it "
     "fails) [Fal 30]"},
    {"Brenk_product_DB_Current.xml", "variation_ID=\"k20-1\"",
     "error: the fill tool takes its fill from the 2D symbol, and the variation offers no 2D "
     "choice (bitmap2DEnabled, empty2DEnabled); nothing is created [k20-1, fill]"},
    {"Brenk_product_DB_Current.xml", "variation_ID=\"p30-1\"",
     "error: creating it threw: boost::size(a.LineComponents()) != c.nComps + 1 (creating p30-1 "
     "as wall with the vector 2D symbol; 5 more selections show it) [p30-1, wall, vector]"},
    {"Brenk_product_DB_Current.xml", "icon=\"csalad-regi.png\"",
     "error: the icon file \"Icons/csalad-regi.png\" is missing [fal, csalad-regi.png]"},
    {"Brenk_product_DB_Current.xml", "<website>",
     "error: the website \"brenk.example/tegla 30\" is not a well-formed http:// or https:// "
     "address: it does not begin with http:// or https:// [p30]"},
    {"Brenk_product_DB_Current.xml", "displayName=\"tégla  30\"",
     "warning: the name differs from \"Tégla 30\" (line 16) only in case, accents or spacing "
     "[k20, tégla  30, Tégla 30]"},
};

TEST(BrenkPmValidate, PrintsEachPlantedFaultAtItsLineThenTheCountsByKind) {
    // Errors among the problems make the exit code 1, while standard error stays empty: the
    // problems are the program's regular output.
    const auto result = Validate({"--data", kPlanted});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    EXPECT_EQ(result.err, "");
    std::istringstream lines(result.out);
    // A set, since this test does not check the order of the problems.
    std::set<std::string> printed;
    for (std::string line; std::getline(lines, line);) {
        printed.insert(line);
    }
    // The table holds ten errors and one warning. With the unused icon checked after the loop,
    // that makes the 10 errors and 2 warnings of the summary.
    for (const Planted& fault : kPlantedFaults) {
        const std::string at = At(fault.file, fault.marker);
        bool found = false;
        for (const std::string& line : printed) {
            // The column follows the line.
            const std::size_t severity = line.find(": ", at.size());
            // For "brenk_attributes.xml:12:7: error: text" the prefix ends after "12:", the search
            // from there finds the ": " behind the column 7, and the rest from "error" on is
            // compared whole. The npos test comes before substr, which would otherwise start at a
            // meaningless offset.
            found = found || (line.starts_with(at) && severity != std::string::npos &&
                              line.substr(severity + 2) == fault.line);
        }
        EXPECT_TRUE(found) << at << " " << fault.line << "\nin:\n" << result.out;
    }
    // This problem concerns a file as a whole, so its line has neither a line number nor a column,
    // and the prefix match used above would not fit it.
    EXPECT_EQ(printed.count("Icons/csalad.png: warning: no type, family, product or variation "
                            "names this icon [Icons/csalad.png]"),
              1U)
        << result.out;
    // The kinds appear in a fixed order, and a count of zero is left out: "name" shows only its
    // warning.
    const std::string summary =
        "Summary: 10 errors, 2 warnings\n"
        "  check:      1 error\n"
        "  reference:  1 error\n"
        "  duplicate:  1 error\n"
        "  value:      1 error\n"
        "  host:       2 errors\n"
        "  usage:      1 error\n"
        "  dry-run:    1 error\n"
        "  file:       2 errors, 1 warning\n"
        "  name:       1 warning\n"
        "Checked 2 variations; the dry run created 8 selections.\n";
    // Guards the subtraction below: with shorter output the unsigned difference would wrap and
    // substr would throw.
    ASSERT_GE(result.out.size(), summary.size());
    EXPECT_EQ(result.out.substr(result.out.size() - summary.size()), summary);
}

TEST(BrenkPmValidate, TheJsonDocumentHoldsEveryProblemWithItsPlaceAndTheSummary) {
    const auto result = Validate({"--data", kPlanted, "--format", "json"});
    EXPECT_EQ(result.exitCode, 1) << result.err;
    const nlohmann::json document = nlohmann::json::parse(result.out);
    // Stops here on a wrong count, because indexing a const JSON array past its end is undefined.
    // The twelve are the same problems as in the text output.
    ASSERT_EQ(document["problems"].size(), 12U);
    const nlohmann::json& first = document["problems"][0];
    EXPECT_EQ(first["severity"], "error");
    EXPECT_EQ(first["kind"], "value");
    EXPECT_EQ(first["file"], "brenk_attributes.xml");
    EXPECT_EQ(first["line"], LineIn("brenk_attributes.xml", "<Angle>fok"));
    // Only checked to be a real column; the exact one depends on the planted file's indentation.
    EXPECT_GT(first["column"].get<int>(), 0);
    EXPECT_EQ(first["message"],
              "OffsetedFillLine/Angle \"fok\" is not a number (the add-on reads 0)");
    // The text output appends the identifiers in brackets; here they are a list of their own and
    // the message ends before them.
    EXPECT_EQ(first["ids"], nlohmann::json::array({"Vonalas"}));
    const nlohmann::json& last = document["problems"][11];
    EXPECT_EQ(last["file"], "Icons/csalad.png");
    // Line and column are present even for a problem without a place, as 0.
    EXPECT_EQ(last["line"], 0);
    EXPECT_EQ(last["column"], 0);

    const nlohmann::json& summary = document["summary"];
    EXPECT_EQ(summary["errors"], 10);
    EXPECT_EQ(summary["warnings"], 2);
    EXPECT_EQ(summary["kinds"]["host"]["errors"], 2);
    EXPECT_EQ(summary["kinds"]["file"]["warnings"], 1);
    EXPECT_EQ(summary["variations"], 2);
    EXPECT_EQ(summary["selections"], 8);
}

TEST(BrenkPmValidate, WarningsAloneFailOnlyWhenStrict) {
    // The sample is copied because the test adds a file to it, which must not reach the committed
    // folder.
    const TempFolder folder;
    std::filesystem::copy(kSample, folder.Path(), std::filesystem::copy_options::recursive);
    // A copy of a good icon under a name no entry uses: the picture itself decodes, so the run
    // yields a warning but no error.
    std::filesystem::copy_file(folder / "Icons/tipus_kemeny.png", folder / "Icons/regi.png");
    const auto relaxed = Validate({"--data", folder.Path().string()});
    EXPECT_EQ(relaxed.exitCode, 0) << relaxed.out;
    EXPECT_NE(relaxed.out.find("Icons/regi.png: warning: "), std::string::npos) << relaxed.out;
    // Same folder, same warning; only the flag turns the exit code from 0 to 1.
    EXPECT_EQ(Validate({"--data", folder.Path().string(), "--strict"}).exitCode, 1);
}

TEST(BrenkPmValidate, AnUnknownFormatOrJobCountIsAUsageError) {
    EXPECT_NE(Validate({"--format", "xml"}).exitCode, 0);
    // These cover just outside the range (0 and 1025), no number, either sign, a value too large
    // for 64 bits, a leading space and an empty argument. A lenient parser would let several of
    // them through.
    for (const char* jobs : {"0", "abc", "-1", "+2", "1025", "99999999999999999999", " 4", ""}) {
        const auto refused = RunProgram(BRENK_PM_PROGRAM, {"validate", "--jobs", jobs});
        EXPECT_EQ(refused.exitCode, 2) << jobs;
        // Nothing on standard output shows that the argument is refused before any result is
        // printed.
        EXPECT_EQ(refused.out, "") << jobs;
        EXPECT_EQ(refused.err, "--jobs takes a whole number from 1 to 1024\n") << jobs;
    }
    // Both ends of the range belong to it.
    for (const char* jobs : {"1", "1024"}) {
        EXPECT_EQ(Validate({"--jobs", jobs}).exitCode, 0) << jobs;
    }
}

}  // namespace
}  // namespace bpm::testing
