/*
 * Runs the built program's report command as a process of its own and judges it by exit status,
 * output streams and the files it leaves. Status 0 means a site without errors, 1 a site that was
 * written but reports errors in the catalogue, and 2 a refused command that prints nothing to
 * standard output. Each test writes into its own temporary folder, and Files reads a whole site
 * into a map so that two sites can be compared at once.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tests/common/ProgramRun.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace {

namespace fs = std::filesystem;
using bpm::testing::ReadWholeFile;
using bpm::testing::RunProgram;
using bpm::testing::ScopedEnvironmentVariable;
using bpm::testing::TempFolder;

const std::string kSample = std::string(BPM_SOURCE_DIR) + "/data/sample";
const std::string kHostile = std::string(BPM_SOURCE_DIR) + "/tests/data/report/hostile";

bpm::testing::ProgramResult Report(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), "report");
    return RunProgram(BRENK_PM_PROGRAM, arguments);
}

// Every file of the site by its path inside it.
std::map<std::string, std::string> Files(const fs::path& folder) {
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        if (entry.is_regular_file()) {
            // Paths relative to the site let sites in different folders compare equal, and forward
            // slashes keep the keys the same on Windows.
            files[entry.path().lexically_relative(folder).generic_string()] =
                ReadWholeFile(entry.path());
        }
    }
    return files;
}

TEST(ReportProgramTest, WritesTheSiteAndPrintsItsIndex) {
    const TempFolder temp;
    const auto clean = Report({"--data", kSample, "--out", (temp / "sample").string()});
    EXPECT_EQ(clean.exitCode, 0) << clean.err;
    // Standard output holds the index's path and nothing else, so a caller can use it directly.
    EXPECT_EQ(clean.out, (temp / "sample" / "index.html").string() + "\n");
    const auto files = Files(temp / "sample");
    for (const char* file :
         {"index.html", "findings.html", "fills.html", "surfaces.html", "building-materials.html",
          "composites.html", "search-index.js", "site.js", "style.css", "products/MB-FB-30.html"}) {
        EXPECT_EQ(files.count(file), 1U) << file;
    }
    // The catalogue's errors make the status 1; the site shows them.
    const auto faulty = Report({"--data", kHostile, "--out", (temp / "hostile").string()});
    EXPECT_EQ(faulty.exitCode, 1) << faulty.err;
    EXPECT_NE(ReadWholeFile(temp / "hostile" / "findings.html").find("javascript:alert"),
              std::string::npos);
}

TEST(ReportProgramTest, IsReproducibleByteForByteWithAFixedDate) {
    const TempFolder temp;
    // Asserted, because comparing the sites means nothing unless each run succeeded.
    ASSERT_EQ(Report({"--data", kSample, "--out", (temp / "a").string(), "--date",
                      "2027-01-02T20:03:00Z"})
                  .exitCode,
              0);
    // The number of jobs must not influence the order or content of anything written.
    ASSERT_EQ(Report({"--data", kSample, "--out", (temp / "b").string(), "--date",
                      "2027-01-02T20:03:00Z", "--jobs", "3"})
                  .exitCode,
              0);
    {
        // The same moment as the --date of the other runs, in seconds. The block limits the
        // variable to this run.
        const ScopedEnvironmentVariable epoch("SOURCE_DATE_EPOCH", "1798920180");
        ASSERT_EQ(Report({"--data", kSample, "--out", (temp / "c").string()}).exitCode, 0);
    }
    const auto a = Files(temp / "a");
    // Compares the file names as well as their bytes.
    EXPECT_EQ(a, Files(temp / "b"));
    EXPECT_EQ(a, Files(temp / "c"));
    EXPECT_NE(a.at("index.html").find("2027-01-02 20:03 UTC"), std::string::npos);
}

TEST(ReportProgramTest, FailsNamingWhatIsWrongAndLeavesEverythingAsItWas) {
    const TempFolder temp;
    fs::create_directories(temp / "work");
    // These two files stand for a user's own data and are read again after all refusals.
    temp.Write("work/notes.txt", "mine");
    temp.Write("a-file", "mine too");
    const struct {
        const char* name;
        std::vector<std::string> arguments;
        const char* says;
    } cases[] = {
        {"NotAReport", {"--out", (temp / "work").string()}, "holds files that are not a report"},
        {"AFile", {"--out", (temp / "a-file").string()}, "is not a folder"},
        {"BelowAFile", {"--out", (temp / "a-file" / "site").string()}, "cannot create the folder"},
        {"InsideTheCatalogue", {"--data", kHostile, "--out", kHostile + "/site"}, "overlap"},
        {"AroundTheCatalogue",
         {"--data", (temp / "work").string(), "--out", temp.Path().string()},
         "overlap"},
        {"BadDate", {"--out", (temp / "new").string(), "--date", "tomorrow"}, "is not a date"},
        {"EmptyOut", {"--out", ""}, "empty path for --out"},
    };
    // Overlap is refused in both directions, with the site inside the catalogue and around it. In
    // the second case the work folder holds only the notes, yet the complaint is about the
    // overlap, so the paths are compared before a catalogue is read.
    for (const auto& refused : cases) {
        const auto result = Report(refused.arguments);
        EXPECT_EQ(result.exitCode, 2) << refused.name;
        EXPECT_EQ(result.out, "") << refused.name;
        EXPECT_NE(result.err.find(refused.says), std::string::npos)
            << refused.name << ": " << result.err;
    }
    EXPECT_EQ(ReadWholeFile(temp / "work" / "notes.txt"), "mine");
    EXPECT_EQ(ReadWholeFile(temp / "a-file"), "mine too");
    // A bad date has to be noticed before the output folder is created.
    EXPECT_FALSE(fs::exists(temp / "new"));
    // This folder lies in the source tree, so anything left there would outlast the test.
    EXPECT_FALSE(fs::exists(kHostile + "/site"));
}

}  // namespace
