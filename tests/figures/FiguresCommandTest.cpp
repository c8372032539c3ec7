/*
 * Runs the brenk_pm program as a separate process and checks its figures command by exit status,
 * standard output and standard error. The JSON tests look first at the shape of the document for
 * the whole sample catalogue, then at the worked numbers of one wall. Another test breaks a copy
 * of the sample to see how load problems are reported and which structure is used instead. The
 * text test pins the layout of the blocks a person reads.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <vector>

#include "tests/common/ProgramRun.hpp"
#include "tests/common/TempFolder.hpp"

namespace bpm::testing {
namespace {

using Json = nlohmann::json;

const std::string kSample = std::string(BPM_SOURCE_DIR) + "/data/sample";

// The arguments follow the program name, so the first of them is the subcommand, such as "figures"
// or "dump".
ProgramResult BrenkPm(const std::vector<std::string>& arguments) {
    return RunProgram(BRENK_PM_PROGRAM, arguments);
}

// Comparing the result with an expected set makes a missing key and an additional key both fail,
// while the order of the keys does not matter.
std::set<std::string> Keys(const Json& object) {
    std::set<std::string> keys;
    for (const auto& [key, value] : object.items()) {
        keys.insert(key);
    }
    return keys;
}

// A figure that can't be computed is written as null, so null is accepted but a string or an
// absent number in another form is not.
bool NumberOrNull(const Json& value) {
    return value.is_number() || value.is_null();
}

// Keys shared by composites and variations; each test adds its own to a copy. The key uValue is
// common to both, but holds an object with three directions for a composite and a single value for
// a variation.
const std::set<std::string> kFigureKeys = {"thickness",      "layers",         "resistance",
                                           "uValue",         "arealMass",      "heatCapacity",
                                           "embodiedEnergy", "embodiedCarbon", "missing"};

// Checks what composites and variations have in common and leaves uValue to the caller because its
// form differs. The assertion on the layers returns from this helper alone; the calling loop goes
// on with its next structure.
void ExpectFigures(const Json& structure) {
    for (const char* key :
         {"resistance", "arealMass", "heatCapacity", "embodiedEnergy", "embodiedCarbon"}) {
        EXPECT_TRUE(NumberOrNull(structure[key])) << key;
    }
    EXPECT_TRUE(structure["thickness"].is_number());
    ASSERT_FALSE(structure["layers"].empty());
    for (const Json& layer : structure["layers"]) {
        EXPECT_EQ(Keys(layer),
                  (std::set<std::string>{"buildingMaterial", "thickness", "thermalConductivity",
                                         "density", "heatCapacity"}));
        EXPECT_TRUE(layer["thickness"].is_number());
    }
    EXPECT_TRUE(structure["missing"].is_array());
}

TEST(FiguresCommand, JsonOfTheSampleHoldsEveryCompositeAndStructureWithItsKeys) {
    const ProgramResult result = BrenkPm({"figures", "--data", kSample, "--format", "json"});
    // Stops here on a failed run, since parsing its output as JSON would throw and hide the
    // message on standard error.
    ASSERT_EQ(result.exitCode, 0) << result.err;
    EXPECT_EQ(result.err, "");
    const Json document = Json::parse(result.out);
    EXPECT_EQ(Keys(document), (std::set<std::string>{"composites", "variations"}));

    // The dump command supplies the number of composites independently, so a composite dropped by
    // the figures command shows up as a difference in size.
    const Json dump = Json::parse(BrenkPm({"dump", "--data", kSample}).out);
    ASSERT_EQ(document["composites"].size(), dump["attributes"]["composites"].size());
    std::set<std::string> compositeKeys = kFigureKeys;
    compositeKeys.insert({"name", "index"});
    int index = 0;
    for (const Json& composite : document["composites"]) {
        EXPECT_EQ(Keys(composite), compositeKeys);
        // The index counts from 1 in document order: the increment comes before the comparison, so
        // the first composite must carry 1.
        EXPECT_EQ(composite["index"], ++index);
        EXPECT_EQ(Keys(composite["uValue"]),
                  (std::set<std::string>{"horizontal", "upward", "downward"}));
        ExpectFigures(composite);
        // The sample gives every value, so every figure is there.
        EXPECT_TRUE(composite["uValue"]["horizontal"].is_number()) << composite["name"];
        EXPECT_TRUE(composite["missing"].empty()) << composite["name"];
    }

    std::set<std::string> variationKeys = kFigureKeys;
    variationKeys.insert({"id", "usage", "structure", "name"});
    std::set<std::string> usages;
    ASSERT_FALSE(document["variations"].empty());
    for (const Json& variation : document["variations"]) {
        EXPECT_EQ(Keys(variation), variationKeys);
        // Usages are gathered over the whole document and compared after the loop. The sample must
        // therefore produce a structure for each of the four, and no entry for another usage may
        // appear.
        usages.insert(variation["usage"].get<std::string>());
        EXPECT_TRUE(variation["structure"] == "basic" || variation["structure"] == "composite");
        EXPECT_TRUE(variation["uValue"].is_number()) << variation["id"];
        ExpectFigures(variation);
    }
    EXPECT_EQ(usages, (std::set<std::string>{"wall", "slab", "roof", "mesh"}));
}

TEST(FiguresCommand, AVariationsUnitsAreMetresAndItsUValueIsItsUsages) {
    const ProgramResult result = BrenkPm({"figures", "--data", kSample, "--format", "json"});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    const Json document = Json::parse(result.out);
    // Brenk Falazóblokk 30 N+F: 30 cm of λ 0.12, ρ 700 as a wall.
    const Json* wall = nullptr;
    for (const Json& variation : document["variations"]) {
        // The id alone is not enough, as a variation can be listed under several usages with
        // different U-values.
        if (variation["id"] == "MB-FB-30-001" && variation["usage"] == "wall") {
            wall = &variation;
        }
    }
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ((*wall)["structure"], "basic");
    // The catalogue's 30 cm become 0.3 m, which gives 0.3 / 0.12 = 2.5 and 0.3 × 700 = 210 kg/m².
    // The U-value is 1 / 2.67, about 0.3745; a document holding the rounded 0.375 would fail this
    // comparison.
    EXPECT_DOUBLE_EQ((*wall)["thickness"].get<double>(), 0.3);
    EXPECT_DOUBLE_EQ((*wall)["resistance"].get<double>(), 2.5);
    EXPECT_DOUBLE_EQ((*wall)["uValue"].get<double>(), 1.0 / (0.13 + 2.5 + 0.04));
    EXPECT_DOUBLE_EQ((*wall)["arealMass"].get<double>(), 210.0);
}

// Binary mode keeps line ends and UTF-8 bytes as they are, so the text written back differs only
// where the test changed it. A file that can't be opened gives an empty string, which the search
// in the test then reports.
std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Exit statuses as check's: a load problem is 1 with its line on standard error, and the wall
// whose building material is missing is built from the first composite, as the create does; a
// failed load is 2 with nothing on standard output.
TEST(FiguresCommand, ExitsAsCheckAndFollowsTheCreatesChoice) {
    const TempFolder folder;
    // Works on a copy, so the sample that the other tests read stays unchanged.
    std::filesystem::copy(kSample, folder.Path(), std::filesystem::copy_options::recursive);
    const std::filesystem::path products = folder.Path() / "Brenk_product_DB_Current.xml";
    std::string text = ReadFile(products);
    const std::string named = "<buildingMaterial>Brenk Falazóblokk 30 N+F</buildingMaterial>";
    // Guards the replacement below: with npos as its position, replace would throw. Only the first
    // occurrence is exchanged.
    ASSERT_NE(text.find(named), std::string::npos);
    text.replace(text.find(named), named.size(), "<buildingMaterial>Nincs</buildingMaterial>");
    folder.Write("Brenk_product_DB_Current.xml", text);

    const ProgramResult problems = BrenkPm({"figures", "--data", folder.Path().string()});
    EXPECT_EQ(problems.exitCode, 1);
    // The whole of standard error is compared, so the missing attribute must be reported exactly
    // once and with nothing beside it.
    EXPECT_EQ(problems.err, "Attribute was not found in xml: Nincs\n");
    EXPECT_NE(problems.out.find("Variation MB-FB-30-001, wall: composite Brenk Falazóblokk 30 "
                                "N+F - vakolt fal\n"),
              std::string::npos)
        << problems.out;

    // A folder without catalogue files makes the load itself fail, unlike the copy above, which
    // loads with a problem.
    const TempFolder empty;
    const ProgramResult failed = BrenkPm({"figures", "--data", empty.Path().string()});
    EXPECT_EQ(failed.exitCode, 2);
    EXPECT_EQ(failed.out, "");
    EXPECT_NE(failed.err, "");
}

TEST(FiguresCommand, TextGivesOneBlockAStructure) {
    const ProgramResult result = BrenkPm({"figures", "--data", kSample});
    ASSERT_EQ(result.exitCode, 0) << result.err;
    // Searching backwards from position 0 can match only at the start, so this tests that the
    // output begins with the first composite.
    EXPECT_EQ(result.out.rfind("Composite 1: Brenk Falazóblokk 30 N+F - vakolt fal\n"
                               "  thickness 0.335 m, 3 layers\n",
                               0),
              0u)
        << result.out.substr(0, 200);
    // The two leading line breaks pin the blank line between blocks. The text rounds what JSON
    // gives in full: 1 / 2.67 appears as 0.375.
    EXPECT_NE(result.out.find("\n\nVariation MB-FB-30-001, wall: basic Brenk Falazóblokk 30 N+F\n"
                              "  thickness 0.3 m, 1 layer\n"
                              "    0.3 m Brenk Falazóblokk 30 N+F (λ 0.12 W/mK, ρ 700 kg/m³, c "
                              "1000 J/kgK)\n"
                              "  R 2.5 m²K/W, U 0.375 W/m²K (horizontal)\n"),
              std::string::npos);
    const ProgramResult refused = BrenkPm({"figures", "--format", "xml"});
    EXPECT_EQ(refused.exitCode, 2);
}

}  // namespace
}  // namespace bpm::testing
