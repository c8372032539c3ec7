/*
 * Exercises SiteFolder on real folders. Files handed to Write stay out of the target until Commit
 * puts the whole site in place, and an object destroyed without Commit leaves no trace. A target
 * that holds something other than a report is refused by the constructor. Entries lists the
 * surrounding folder as well as the target, so leftover working folders would show.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "report/SiteFolder.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace {

namespace fs = std::filesystem;
using bpm::testing::ReadWholeFile;
using bpm::testing::TempFolder;
using brenk::report::ReportError;
using brenk::report::SiteFolder;

std::vector<std::string> Entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.push_back(entry.path().filename().string());
    }
    // Directory iteration has no defined order, so the names are sorted before comparing.
    std::sort(names.begin(), names.end());
    return names;
}

TEST(SiteFolderTest, PutsTheSiteInPlaceOnlyWhenCommitted) {
    const TempFolder temp;
    // The parent folder does not exist yet either and has to be created along the way.
    const fs::path target = temp / "reports" / "site";
    SiteFolder site(target);
    site.Write("products/a.html", "<p>a</p>");
    site.Write("index.html", "<p>the index, the largest file</p>");
    EXPECT_FALSE(fs::exists(target));
    site.Commit();
    EXPECT_EQ(ReadWholeFile(target / "products" / "a.html"), "<p>a</p>");
    EXPECT_EQ(Entries(temp / "reports"), std::vector<std::string>{"site"});
    // The two pages and the .brenk-report file that the site gets in addition.
    EXPECT_EQ(site.FileCount(), 3U);
    EXPECT_EQ(site.LargestFile(), "index.html");
}

TEST(SiteFolderTest, ReplacesAnEarlierReportWhole) {
    const TempFolder temp;
    const fs::path target = temp / "site";
    {
        // The block ends the first object's life before the second one opens the same target.
        SiteFolder first(target);
        first.Write("old.html", "old");
        first.Commit();
    }
    SiteFolder second(target);
    second.Write("new.html", "new");
    second.Commit();
    // The old page is gone: a new report replaces the folder and is not merged into it.
    EXPECT_EQ(Entries(target), (std::vector<std::string>{".brenk-report", "new.html"}));
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"site"});
}

TEST(SiteFolderTest, LeavesNothingBehindWithoutCommit) {
    const TempFolder temp;
    temp.Write("keep.txt", "mine");
    {
        SiteFolder site(temp / "site");
        // The object is destroyed here without Commit, and what it wrote goes with it.
        site.Write("index.html", "x");
    }
    // The neighbouring file shows that the clean-up removes nothing else.
    EXPECT_EQ(Entries(temp.Path()), std::vector<std::string>{"keep.txt"});
}

TEST(SiteFolderTest, RefusesATargetThatIsNoReport) {
    const TempFolder temp;
    fs::create_directories(temp / "thesis");
    temp.Write("thesis/chapter.txt", "years of work");
    temp.Write("file.txt", "a file");
    const struct {
        fs::path target;
        const char* says;
    } cases[] = {
        {temp / "thesis", "holds files that are not a report"},
        {temp / "file.txt", "is not a folder"},
        {temp / "file.txt" / "site", "cannot create the folder"},
    };
    // The error must come from construction, before any page is written. The third target fails
    // because its parent is an ordinary file.
    for (const auto& refused : cases) {
        try {
            SiteFolder site(refused.target);
            ADD_FAILURE() << refused.target;
        } catch (const ReportError& error) {
            EXPECT_NE(std::string(error.what()).find(refused.says), std::string::npos)
                << error.what();
        }
    }
    EXPECT_EQ(ReadWholeFile(temp / "thesis" / "chapter.txt"), "years of work");
    // A refusal leaves no working folder beside the user's files.
    EXPECT_EQ(Entries(temp.Path()), (std::vector<std::string>{"file.txt", "thesis"}));
}

}  // namespace
