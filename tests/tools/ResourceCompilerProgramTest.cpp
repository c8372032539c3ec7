/*
 * Runs the bpm-rc executable itself in a temporary folder and checks its exit code, its error
 * output and the files it leaves behind. Run writes a source, then starts the program with output,
 * depfile and image paths in that same folder.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/common/ProgramRun.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/tools/ResourceCompilerFixture.hpp"

namespace bpm::testing {
namespace {

// A file that cannot be opened reads as empty text, so the checks on its content fail.
std::string Read(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream content;
    content << file.rdbuf();
    return content.str();
}

// bpm-rc as the build runs it: sources in, a C++ source and a depfile out.
class ResourceCompilerProgramTest : public ::testing::Test {
protected:
    ProgramResult Run(const std::string& source) {
        const std::filesystem::path input = folder.Write("Texts.bpmres.i", source);
        return RunProgram(BPM_RC_PROGRAM, {input.string(), "--output", output.string(), "--depfile",
                                           depfile.string(), "--images", folder.Path().string()});
    }

    // Declared first because the two paths below are built from it, and members are initialised in
    // order of declaration.
    TempFolder folder;
    std::filesystem::path output = folder / "CompiledResources.cpp";
    std::filesystem::path depfile = folder / "CompiledResources.cpp.d";
};

TEST_F(ResourceCompilerProgramTest, WritesTheSourceAndTheImagesItRead) {
    folder.Write("Icon_2x2.png", PngHeader(2, 2));
    const auto result = Run("strings 1\n  item 1 \"Szín:\"\nend\nicon 2 \"Icon_2x2.png\"\n");
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const std::string source = Read(output);
    EXPECT_NE(source.find("std::span<const std::byte> CompiledImage()"), std::string::npos);
    const std::string rule = Read(depfile);
    // A make rule names its target first, so the output path must stand at position 0.
    EXPECT_EQ(rule.find(output.generic_string() + ":"), 0U) << rule;
    EXPECT_NE(rule.find((folder / "Icon_2x2.png").generic_string()), std::string::npos) << rule;
}

TEST_F(ResourceCompilerProgramTest, FaultsGoToStandardErrorAndNothingIsWritten) {
    const auto result = Run("# 7 \"resources/Texts.bpmres\"\nstrings 1\n  item 2 \"x\"\nend\n");
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err,
              "resources/Texts.bpmres:8: item 2 where item 1 comes (items are numbered 1, 2, ... "
              "in order)\nbpm-rc: 1 error, nothing written\n");
    EXPECT_FALSE(std::filesystem::exists(output));
    EXPECT_FALSE(std::filesystem::exists(depfile));
}

TEST_F(ResourceCompilerProgramTest, AMissingSourceIsNamed) {
    // Calls the program directly, since Run would first write the source that has to be missing.
    const auto result =
        RunProgram(BPM_RC_PROGRAM, {(folder / "none.i").string(), "--output", output.string()});
    EXPECT_EQ(result.exitCode, 1);
    EXPECT_EQ(result.err, "bpm-rc: cannot read " + (folder / "none.i").string() + "\n");
}

}  // namespace
}  // namespace bpm::testing
