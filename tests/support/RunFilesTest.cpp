/*
 * Checks that RefuseOverlappingRunFiles throws when an output of a run would land on an input or
 * on another output, and stays silent otherwise. Each case gets a fresh folder from the fixture;
 * the test turns the case's role=path texts into RunFile entries, sets them against the inputs and
 * compares the message. The one overlap allowed is saving the project over itself.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "support/RunFiles.hpp"
#include "tests/common/TempFolder.hpp"

namespace bpm::testing {
namespace {

namespace fs = std::filesystem;
using valkor::RunFile;

// A folder of inputs: "data/a.xml", "data/Icons/x.png", "project.json", a link "link.xml" to
// "data/a.xml" and a hard link "hard.json" to "project.json"; outputs named relative to it.
struct OverlapCase {
    // Doubles as the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    std::vector<std::string> outputs;    // role=path pairs, as "--out=out.json"
    std::optional<std::string> refused;  // what the message starts with, or none: allowed
};

void PrintTo(const OverlapCase& value, std::ostream* out) {
    *out << value.name;
}

class RunFilesTest : public ::testing::TestWithParam<OverlapCase> {
protected:
    // Runs anew for each case. The files must be written before the links, as a hard link needs an
    // existing target.
    RunFilesTest() {
        fs::create_directories(folder / "data" / "Icons");
        folder.Write("data/a.xml", "<a/>");
        folder.Write("data/Icons/x.png", "png");
        folder.Write("project.json", "{}");
        fs::create_symlink(folder / "data" / "a.xml", folder / "link.xml");
        fs::create_hard_link(folder / "project.json", folder / "hard.json");
    }

    TempFolder folder;
};

TEST_P(RunFilesTest, RefusesAnOutputThatIsAnInputOrAnotherOutputResolved) {
    std::vector<RunFile> inputs = valkor::FolderEntries(folder / "data", "the data file");
    // The last field names the one output role that may share this file: "--save" on project.json
    // passes, "--out" on it is refused.
    inputs.push_back({"--project", folder / "project.json", false, "--save"});
    std::vector<RunFile> outputs;
    for (const std::string& output : GetParam().outputs) {
        // The first "=" parts role from path, so each output text needs one: "--out=link.xml"
        // gives "--out" and "link.xml".
        const std::size_t equals = output.find('=');
        const std::string path = output.substr(equals + 1);
        // Relative to the working folder, as a user names them: the test folder in another form.
        outputs.push_back({output.substr(0, equals),
                           path.starts_with("/") ? fs::path(path)
                                                 : fs::relative(folder / path, fs::current_path()),
                           false, ""});
    }
    try {
        valkor::RefuseOverlappingRunFiles(inputs, outputs);
        // Reached only if nothing was thrown, which is right just for cases without an expected
        // message.
        EXPECT_FALSE(GetParam().refused) << "not refused";
    } catch (const valkor::OverlappingRunFiles& error) {
        ASSERT_TRUE(GetParam().refused) << error.what();
        std::string expected = *GetParam().refused;
        // Puts the test folder's path in place of each "@", since that path is known only at run
        // time: with a folder /t/x, "@data/a.xml" becomes "/t/x/data/a.xml".
        for (std::size_t at = expected.find('@'); at != std::string::npos;
             at = expected.find('@', at)) {
            expected.replace(at, 1, folder.Path().string() + "/");
        }
        // A search, not a comparison, because the cases give only a part of the message.
        EXPECT_NE(std::string(error.what()).find(expected), std::string::npos) << error.what();
    }
}

// A hard link has a path of its own, so those cases need the files' identity, not their names.
// "same.json" does not exist yet, and two outputs on it must still clash. "data/Icons2.png" begins
// with the same letters as the folder Icons but lies outside it. A new file directly in data is
// allowed, one in data/Icons is not.
INSTANTIATE_TEST_SUITE_P(
    Cases, RunFilesTest,
    ::testing::Values(
        OverlapCase{"NewFilesBesideTheInputs", {"--out=out.json", "--log=data/new.log"}, {}},
        OverlapCase{
            "ADataFile", {"--out=data/a.xml"}, "is the same file as the data file @data/a.xml"},
        OverlapCase{"ADataFileByALink",
                    {"--out=link.xml"},
                    "is the same file as the data file @data/a.xml"},
        OverlapCase{
            "ADataFileWithDots", {"--out=data/Icons/../a.xml"}, "the data file @data/a.xml"},
        OverlapCase{"InsideAnInputFolder",
                    {"--out=data/Icons/new.png"},
                    "lies in the data file @data/Icons"},
        OverlapCase{"ASiblingOfAnInputFolder", {"--out=data/Icons2.png"}, {}},
        OverlapCase{"TheProjectSavedOverItself", {"--save=project.json"}, {}},
        OverlapCase{"TheProjectSavedThroughAHardLink", {"--save=hard.json"}, {}},
        OverlapCase{"TheProjectAsAnotherOutput",
                    {"--out=hard.json"},
                    "is the same file as --project @project.json"},
        OverlapCase{"TwoOutputsAlike",
                    {"--out=same.json", "--log=./same.json"},
                    "is the same file as --out "},
        OverlapCase{"TheSaveAndAnotherOutputOnTheProject",
                    {"--save=project.json", "--out=project.json"},
                    "--out "}),
    [](const ::testing::TestParamInfo<OverlapCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bpm::testing
