#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "tests/common/ProgramRun.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {
namespace {

using ::testing::HasSubstr;

const std::string kSample = std::string(BPM_SOURCE_DIR) + "/data/sample";

using ScopedVariable = ScopedEnvironmentVariable;

// Width and height from a PNG file's header; nothing for a file that is no PNG.
std::optional<std::pair<std::uint32_t, std::uint32_t>> PngSize(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), {});
    const unsigned char signature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    if (bytes.size() < 24 ||
        !std::equal(std::begin(signature), std::end(signature), bytes.begin())) {
        return std::nullopt;
    }
    const auto number = [&bytes](std::size_t at) {
        return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
               (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
    };
    return std::make_pair(number(16), number(20));
}

// brenk-pm with a special folder of the test's own, so that the selection file stays there.
class BrenkPmDialog : public ::testing::Test {
protected:
    ProgramResult BrenkPm(const std::vector<std::string>& arguments) const {
        return RunProgram(BRENK_PM_PROGRAM, arguments);
    }

    TempFolder folder;
    ScopedVariable special{"ARCHICAD_SIM_SPECIAL_FOLDER", folder.Path().string()};
};

// No display at all: Qt would choose the offscreen platform.
class BrenkPmWithoutDisplay : public BrenkPmDialog {
protected:
    ScopedVariable platform{"QT_QPA_PLATFORM", std::nullopt};
    ScopedVariable display{"DISPLAY", std::nullopt};
    ScopedVariable wayland{"WAYLAND_DISPLAY", std::nullopt};
};

TEST_F(BrenkPmWithoutDisplay, AScreenshotOfTheSampleIsWrittenAndTheDialogCloses) {
    const auto picture = folder / "dialog.png";
    const auto project = folder / "project.json";
    const auto run = BrenkPm({"dialog", "--data", kSample, "--screenshot", picture.string(),
                              "--save", project.string()});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(PngSize(picture), std::make_pair(std::uint32_t{896}, std::uint32_t{631}));

    const nlohmann::json output = nlohmann::json::parse(run.out);
    // The add-on's own run: one line break per merge, its own text's among them.
    EXPECT_EQ(output["report"], "\n\n\n\n\n");
    // The remembered selection is read and written as the add-on does.
    EXPECT_EQ(output["console"],
              "**************** Szevasztoooook!!! ********************\n"
              "T: magasep F: MB-FB P: MB-FB-30\n");
    EXPECT_TRUE(
        std::filesystem::exists(folder / "Graphisoft-Brenk" / "BrenkProductManagerData.xml"));
    EXPECT_EQ(output["shell"], nlohmann::json::array());
    // Closed without a create: nothing in the project changed.
    EXPECT_EQ(output["project"]["toolbox"], nullptr);
    std::ifstream saved(project);
    EXPECT_EQ(nlohmann::json::parse(saved), output["project"]);
}

TEST_F(BrenkPmWithoutDisplay, WithoutAScreenshotTheDialogIsRefused) {
    const auto run = BrenkPm({"dialog", "--data", kSample});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr("--screenshot"));
}

TEST_F(BrenkPmWithoutDisplay, AScreenshotThatCannotBeWrittenIsAnError) {
    const auto run = BrenkPm({"dialog", "--data", kSample, "--screenshot",
                              (folder / "missing" / "dialog.png").string()});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr("dialog.png"));
}

// A display that is named but cannot be reached: the commands that show nothing never meet it.
TEST_F(BrenkPmDialog, TheOtherCommandsNeedNoDisplay) {
    const ScopedVariable platform("QT_QPA_PLATFORM", "xcb");
    const ScopedVariable display("DISPLAY", ":97");
    EXPECT_EQ(BrenkPm({"check", "--data", kSample}).exitCode, 0);
    EXPECT_EQ(BrenkPm({"dump", "--data", kSample}).exitCode, 0);
    const auto create =
        BrenkPm({"create", "--data", kSample, "--type", "magasep", "--family", "MB-FB", "--product",
                 "MB-FB-30", "--variation", "MB-FB-30-001", "--usage", "wall"});
    EXPECT_EQ(create.exitCode, 0) << create.err;
}

// A named display that cannot be reached is as good as none: the dialog is rendered offscreen
// instead of Qt aborting the process on it.
TEST_F(BrenkPmDialog, AnUnreachableDisplayIsTakenAsNone) {
    const ScopedVariable platform("QT_QPA_PLATFORM", std::nullopt);
    const ScopedVariable wayland("WAYLAND_DISPLAY", std::nullopt);
    const ScopedVariable display("DISPLAY", ":97");
    const auto picture = folder / "dialog.png";
    const auto shown = BrenkPm({"dialog", "--data", kSample, "--screenshot", picture.string()});
    ASSERT_EQ(shown.exitCode, 0) << shown.err;
    EXPECT_EQ(PngSize(picture), std::make_pair(std::uint32_t{896}, std::uint32_t{631}));
    const auto refused = BrenkPm({"dialog", "--data", kSample});
    EXPECT_EQ(refused.exitCode, 2);
    EXPECT_THAT(refused.err, HasSubstr("--screenshot"));
}

}  // namespace
}  // namespace bpm::testing
