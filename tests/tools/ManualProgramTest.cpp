/*
 * Renders the dialog to a picture once per test suite, then runs the manual program on that
 * picture or on an unsuitable one. The picture and the PDFs share one folder that lives as long as
 * the suite, so each test writes under a name of its own. Success is judged by the exit code,
 * equal bytes and the PDF's contents, refusal by exit code 1, the message and the absence of any
 * output.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/PdfFile.hpp"
#include "tests/common/ProgramRun.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

// bpm-manual as scripts/make-manual runs it: on a screenshot of the dialog that brenk-pm renders
// offscreen from the bundled sample.
namespace bpm::testing {
namespace {

namespace fs = std::filesystem;

const fs::path kSource(BPM_SOURCE_DIR);

class ManualProgram : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        folder = new TempFolder();
        // Both variables last until this function returns, so the dialog run sees them and the
        // later manual runs do not.
        const ScopedEnvironmentVariable platform("QT_QPA_PLATFORM", "offscreen");
        const ScopedEnvironmentVariable special("ARCHICAD_SIM_SPECIAL_FOLDER",
                                                folder->Path().string());
        const ProgramResult shot =
            RunProgram(BRENK_PM_PROGRAM, {"dialog", "--data", (kSource / "data/sample").string(),
                                          "--screenshot", Screenshot().string()});
        ASSERT_EQ(shot.exitCode, 0) << shot.err;
    }
    static void TearDownTestSuite() {
        delete folder;
        folder = nullptr;
    }

    static fs::path Screenshot() { return *folder / "Dialog.png"; }

    static ProgramResult Manual(const fs::path& screenshot, const fs::path& output) {
        return RunProgram(BPM_MANUAL_PROGRAM,
                          {"--screenshot", screenshot.string(), "--output", output.string()});
    }

    // Static because the framework creates a new fixture object for each test, while the picture
    // has to outlast them all.
    static TempFolder* folder;
};

TempFolder* ManualProgram::folder = nullptr;

TEST_F(ManualProgram, WritesTheSameBytesOnEveryRun) {
    const fs::path first = *folder / "first.pdf";
    const fs::path second = *folder / "second.pdf";
    ASSERT_EQ(Manual(Screenshot(), first).exitCode, 0);
    ASSERT_EQ(Manual(Screenshot(), second).exitCode, 0);

    const std::string bytes = ReadWholeFile(first);
    // A plain comparison keeps the binary contents out of the failure message.
    EXPECT_TRUE(bytes == ReadWholeFile(second));
    const PdfFile pdf(bytes);
    EXPECT_EQ(pdf.PageCount(), 3);
    // A creation time taken from the clock would make two runs differ.
    EXPECT_EQ(pdf.Info("CreationDate"), "D:20250101000000Z");
    // concat changes the path in place, hence the copy; it appends, giving first.pdf.part.
    EXPECT_FALSE(fs::exists(fs::path(first).concat(".part")));
}

struct RefusedCase {
    // Serves as both test name and output file name, so it must be unique and made of letters,
    // digits or underscores.
    const char* name;
    fs::path screenshot;
    const char* message;
};

// Inherits the static setup and teardown, so this suite gets a folder and a picture of its own.
class RefusedScreenshot : public ManualProgram,
                          public ::testing::WithParamInterface<RefusedCase> {};

// A picture that is not the dialog's client area would put the callouts beside their controls.
TEST_P(RefusedScreenshot, LeavesNoFile) {
    const fs::path output = *folder / (std::string(GetParam().name) + ".pdf");
    const ProgramResult result = Manual(GetParam().screenshot, output);
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_NE(result.err.find(GetParam().message), std::string::npos) << result.err;
    EXPECT_FALSE(fs::exists(output));
    EXPECT_FALSE(fs::exists(fs::path(output).concat(".part")));
}

// The first picture exists but has the wrong size, the second path leads to no picture; the names
// come out as LeavesNoFile/OtherSize and LeavesNoFile/Missing.
INSTANTIATE_TEST_SUITE_P(
    Manual, RefusedScreenshot,
    ::testing::Values(RefusedCase{"OtherSize", kSource / "resources/images/Banner_884x83.png",
                                  "the screenshot is 884 x 83 pixels, the dialog 896 x 631"},
                      RefusedCase{"Missing", kSource / "resources/images/NoSuchPicture.png",
                                  "cannot read the picture"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace bpm::testing
