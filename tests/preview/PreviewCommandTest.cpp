/*
 * Runs the built program's preview command and judges it from outside, by its exit code, its two
 * output streams and the file it leaves. Two tables of cases hold the pictures that must be
 * written and the requests that must be refused; single tests cover a variation's figures, PNG
 * output, an earlier file's survival and where textures may come from. Each test writes into a
 * temporary folder of its own, so the shared sample data is only read.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/ProgramRun.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace bpm::testing {
namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

// Built from the source folder, so the tests do not depend on the directory they are started in.
const std::string kSample = std::string(BPM_SOURCE_DIR) + "/data/sample";

// Puts the subcommand and the data folder in front, so that a case lists just what is special to
// it: {"--out", "a.svg"} runs as preview --data, the sample folder, --out a.svg. The vector is
// taken by value because it is altered here.
ProgramResult Preview(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"preview", "--data", kSample});
    return RunProgram(BRENK_PM_PROGRAM, arguments);
}

// The name becomes the end of the test's name, so it must be unique in the table and hold only
// letters and digits.
struct Drawn {
    const char* name;
    std::vector<std::string> what;
    const char* shows;  // a text the picture holds
};

class PreviewWrites : public ::testing::TestWithParam<Drawn> {};

TEST_P(PreviewWrites, AWholeSvgOfWhatWasAskedFor) {
    const TempFolder folder;
    const std::string out = (folder / "preview.svg").string();
    std::vector<std::string> arguments = GetParam().what;
    arguments.insert(arguments.end(), {"--out", out});
    const ProgramResult run = Preview(arguments);
    // Stops here on failure, since there may be no file to read; the program's own message is
    // shown instead.
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out, "");
    const std::string svg = ReadWholeFile(out);
    EXPECT_THAT(svg, StartsWith("<?xml"));
    EXPECT_THAT(svg, HasSubstr(GetParam().shows));
    // Together with the check on the opening, this shows that both ends of the document reached
    // the file.
    EXPECT_THAT(svg, HasSubstr("</svg>\n"));
}

// ImageFill belongs among the successes: a texture that cannot be found is labelled in the picture
// and the exit code stays 0. SizedComposite asks for the same composite as the case before the
// variation, so that only the size differs.
INSTANTIATE_TEST_SUITE_P(
    Sample, PreviewWrites,
    ::testing::Values(
        Drawn{"VectorFill", {"--attribute", "fill:Brenk 2D - futósoros kötés"}, "<line"},
        Drawn{"ImageFill", {"--attribute", "fill:Brenk kép - tégla natúr"}, "texture not found"},
        Drawn{"Surface", {"--attribute", "surface:Brenk felület - vakolat"}, "Surface #"},
        Drawn{"BuildingMaterial",
              {"--attribute", "building-material:Brenk EPS hőszigetelés"},
              "cut fill Brenk metszet - hőszigetelés"},
        Drawn{"Composite",
              {"--attribute", "composite:Brenk Falazóblokk 30 N+F - vakolt fal"},
              "335 mm"},
        Drawn{"WallVariation",
              {"--variation", "MB-FB-30-001", "--usage", "wall"},
              "MB-FB-30-001 as wall"},
        Drawn{
            "SizedComposite",
            {"--attribute", "composite:Brenk Falazóblokk 30 N+F - vakolt fal", "--size", "300x200"},
            "width=\"300\" height=\"200\""}),
    [](const ::testing::TestParamInfo<Drawn>& info) { return info.param.name; });

// The U-value of the variation's usage stands beside its section.
TEST(PreviewOfAVariation, ShowsItsFigures) {
    const TempFolder folder;
    const std::string out = (folder / "wall.svg").string();
    const ProgramResult run =
        Preview({"--variation", "MB-FB-30-001", "--usage", "wall", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // Looks for the marking alone and not for a number, so the test does not pin the calculated
    // value.
    EXPECT_THAT(ReadWholeFile(out), HasSubstr("(horizontal)"));
}

TEST(PreviewPng, IsPaintedBesideBrenkPm) {
    const TempFolder folder;
    // Qt's offscreen platform paints without a display, as on a build server. It has to be set
    // before the program starts, and the scoped object keeps it until the test ends.
    const ScopedEnvironmentVariable platform{"QT_QPA_PLATFORM", "offscreen"};
    // The extension is in capitals on purpose: a comparison that minds case would refuse it as
    // another file type.
    const std::string out = (folder / "composite.PNG").string();
    const ProgramResult run =
        Preview({"--attribute", "composite:Brenk Falazóblokk 30 N+F - vakolt fal", "--out", out});
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The PNG signature holds a CR LF pair and a 0x1A byte, so this match also needs the file to
    // be read without any newline translation.
    EXPECT_THAT(ReadWholeFile(out), StartsWith("\x89PNG\r\n\x1a\n"));
}

// An argument that starts with OUT stands for a path in the test's own folder, which does not
// exist yet when the table is built.
struct Refusal {
    const char* name;
    std::vector<std::string> arguments;
    const char* says;
};

class PreviewRefuses : public ::testing::TestWithParam<Refusal> {};

// Exit 2, one clear message, and no file left behind.
TEST_P(PreviewRefuses, WithAMessageAndExitTwo) {
    const TempFolder folder;
    std::vector<std::string> arguments = GetParam().arguments;
    for (std::string& argument : arguments) {
        // "OUTa.svg" loses its three letters and becomes a.svg inside the folder. The comparison
        // minds case, so the option --out itself is left as it is.
        if (argument.starts_with("OUT")) {
            argument = (folder / argument.substr(3)).string();
        }
    }
    const ProgramResult run = Preview(arguments);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.out, "");
    EXPECT_THAT(run.err, HasSubstr(GetParam().says));
    // The whole folder is checked and not just the named file, so a leftover temporary file or a
    // newly made subfolder fails the test too.
    EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

// UsageNotOffered takes the variation that is drawn as a wall above, so the usage alone is at
// fault. UnwritableFile names a subfolder that nobody has made, and the program must not make it
// either.
INSTANTIATE_TEST_SUITE_P(
    Faults, PreviewRefuses,
    ::testing::Values(
        Refusal{"UnknownKind", {"--attribute", "pen:1", "--out", "OUTa.svg"}, "unknown kind"},
        Refusal{"NoColon", {"--attribute", "fill", "--out", "OUTa.svg"}, "give KIND:NAME"},
        Refusal{"UnknownAttribute",
                {"--attribute", "fill:Nincs ilyen", "--out", "OUTa.svg"},
                "no fill named \"Nincs ilyen\""},
        Refusal{"UnknownVariation",
                {"--variation", "XX-1", "--usage", "wall", "--out", "OUTa.svg"},
                "no variation \"XX-1\""},
        Refusal{"UsageNotOffered",
                {"--variation", "MB-FB-30-001", "--usage", "slab", "--out", "OUTa.svg"},
                "does not become a slab (it becomes: wall)"},
        Refusal{"UnknownUsage",
                {"--variation", "MB-FB-30-001", "--usage", "door", "--out", "OUTa.svg"},
                "--usage"},
        Refusal{"UsageWithoutVariation",
                {"--attribute", "fill:Brenk 2D - soros", "--usage", "wall", "--out", "OUTa.svg"},
                "--usage"},
        Refusal{"NothingAsked", {"--out", "OUTa.svg"}, "give --attribute"},
        Refusal{"BadSize",
                {"--attribute", "fill:Brenk 2D - soros", "--size", "20x20", "--out", "OUTa.svg"},
                "--size \"20x20\""},
        Refusal{"SizeNotANumber",
                {"--attribute", "fill:Brenk 2D - soros", "--size", "wide", "--out", "OUTa.svg"},
                "WIDTHxHEIGHT"},
        Refusal{"OtherFileType",
                {"--attribute", "fill:Brenk 2D - soros", "--out", "OUTa.pdf"},
                "name a .svg or a .png file"},
        Refusal{"UnwritableFile",
                {"--attribute", "fill:Brenk 2D - soros", "--out", "OUTmissing/a.svg"},
                "no file was created"},
        Refusal{"EmptyOut",
                {"--attribute", "fill:Brenk 2D - soros", "--out", ""},
                "empty path for --out"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return info.param.name; });

// Writing whole: a refused preview leaves the earlier picture as it was.
TEST(PreviewRefuses, LeavesAnEarlierPictureAlone) {
    const TempFolder folder;
    const std::string out = (folder / "kept.svg").string();
    // The refused run is given the path of a file that already exists; opening it for writing too
    // early would empty it.
    WriteTextFile(out, "earlier");
    const ProgramResult run = Preview({"--attribute", "fill:Nincs", "--out", out});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(ReadWholeFile(out), "earlier");
}

// A texture name is the catalogue's: one that leads out of the data folder draws the
// placeholder, while the same picture inside it is drawn.
TEST(PreviewTextures, ComeOnlyFromInsideTheDataFolder) {
    const TempFolder folder;
    const std::filesystem::path data = folder / "data";
    // Works on a copy, because the test rewrites the attributes and adds pictures.
    std::filesystem::copy(kSample, data, std::filesystem::copy_options::recursive);
    const std::string attributes = ReadWholeFile(data / "brenk_attributes.xml");
    const std::string picture = ReadWholeFile(data / "Icons" / "csalad_ke-ej.png");
    // Stands right beside the data folder, so "../outside" and the absolute path both lead to a
    // real picture. The placeholder is then due to where the file lies, not to its absence.
    folder.Write("outside.png", picture);
    folder.Write("data/inside.png", picture);

    struct Case {
        std::string textureName;
        bool drawn;
    };
    for (const Case& each : {Case{"inside", true}, Case{"../outside", false},
                             Case{(folder / "outside").string(), false}}) {
        // Each round starts from the unedited text. The replacement removes the very element that
        // is searched for, so a second search in edited text would return npos and replace would
        // throw.
        std::string edited = attributes;
        const std::string from = "<TextureName>brenk_tegla_natur</TextureName>";
        edited.replace(edited.find(from), from.size(),
                       std::string("<TextureName>") + each.textureName + "</TextureName>");
        WriteTextFile(data / "brenk_attributes.xml", edited);
        const std::string out = (folder / "fill.svg").string();
        // Calls the program directly, since Preview would add the untouched sample as the data
        // folder.
        const ProgramResult run =
            RunProgram(BRENK_PM_PROGRAM, {"preview", "--data", data.string(), "--attribute",
                                          "fill:Brenk kép - tégla natúr", "--out", out});
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::string svg = ReadWholeFile(out);
        // The two checks tie picture and label together: exactly one of them may appear, never
        // both and never neither.
        EXPECT_EQ(svg.find("<image") != std::string::npos, each.drawn) << each.textureName;
        EXPECT_EQ(svg.find("texture not found") == std::string::npos, each.drawn)
            << each.textureName;
    }
}

}  // namespace
}  // namespace bpm::testing
