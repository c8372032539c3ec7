/*
 * Checks the SVG text that ToSvg makes from display lists. Two rendered pictures are compared with
 * stored goldens, both sides passing through Normalised first so that tiny numeric differences do
 * not count. The remaining tests pin what this rounding would hide or the goldens do not contain:
 * the exact number format, independence from the locale, and embedded textures. TwoSkins feeds
 * both the golden and the locale test, so changing it affects both.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include "preview/Renderer.hpp"
#include "preview/SvgWriter.hpp"
#include "tests/common/TempFolder.hpp"
#include "tests/common/TestFiles.hpp"

namespace brenk::preview {
namespace {

const std::string kGoldens = std::string(BPM_SOURCE_DIR) + "/tests/data/preview/";

// Numbers to one decimal, so that a golden shows the layout and not the last digit of a
// computation that another compiler may round otherwise.
std::string Normalised(const std::string& svg) {
    // Matches only numbers with a decimal point. Whole numbers stay as they are, so "12" and
    // "12.0" still count as different.
    static const std::regex number(R"(-?\d+\.\d+)");
    std::string out;
    // Marks the end of what has been copied, so the text between two numbers goes over unchanged.
    auto last = svg.cbegin();
    for (std::sregex_iterator it(svg.begin(), svg.end(), number), end; it != end; ++it) {
        out.append(last, (*it)[0].first);
        char text[48];
        std::snprintf(text, sizeof text, "%.1f", std::stod(it->str()));
        // A small negative such as -0.04 prints as "-0.0" and must equal a small positive one.
        out += std::string(text) == "-0.0" ? "0.0" : text;
        last = (*it)[0].second;
    }
    out.append(last, svg.cend());
    return out;
}

std::string Golden(const std::string& name) {
    std::ifstream stream(kGoldens + name, std::ios::binary);
    // Does not stop the test: a golden that cannot be opened is reported with its path and then
    // compared as empty text.
    EXPECT_TRUE(stream.is_open()) << kGoldens + name;
    return {std::istreambuf_iterator<char>(stream), std::istreambuf_iterator<char>()};
}

FillDescription RunningBond() {
    FillDescription fill;
    fill.name = "Bond";
    fill.kind = FillKind::Vector;
    fill.families.push_back({0.0, 0.065, 0.0, {0.0, 0.0}, {}, {}});
    // The 0.065 of the first family comes back in this one, so the two have to change together for
    // the upright joints to keep meeting the courses.
    fill.families.push_back({90.0, 0.125, 0.065, {0.0, 0.0}, {0.065}, {0.065}});
    return fill;
}

CompositeDescription TwoSkins() {
    FillDescription hatch;
    hatch.name = "Hatch";
    hatch.kind = FillKind::Symbol;
    hatch.spacingX = 0.1;
    hatch.spacingY = 0.1;
    hatch.motif.push_back({{0.0, 0.0}, {0.1, 0.1}});
    CompositeDescription composite;
    // Holds the characters that XML reserves, whose escaping the locale test looks for.
    composite.name = "Wall & <core>";
    composite.skins.push_back(
        {BuildingMaterialDescription{"Plaster", std::nullopt, 1, 19}, 0.02, false, true, 1});
    composite.skins.push_back(
        {BuildingMaterialDescription{"Block", hatch, 3, 19}, 0.2, true, false, 1});
    composite.faceLinePens = {1, 2, 1};
    return composite;
}

// The goldens show where things go: the fill's tiling and the section's skins, face lines, core
// mark and dimensions. They are written by hand from a checked picture, never by a test run.
TEST(SvgGolden, FillAndSectionLayout) {
    PreviewOptions options;
    options.size = {96, 96};
    EXPECT_EQ(Normalised(ToSvg(RenderPreview(RunningBond(), options))),
              Normalised(Golden("running-bond.svg")));
    options.size = {200, 150};
    EXPECT_EQ(Normalised(ToSvg(RenderPreview(TwoSkins(), options))),
              Normalised(Golden("two-skins.svg")));
}

TEST(SvgOutput, IsTheSameWhateverTheLocale) {
    PreviewOptions options;
    options.size = {200, 150};
    const std::string classic = ToSvg(RenderPreview(TwoSkins(), options));
    // Stays null where the German locale is not installed, and the comparison is then skipped
    // instead of failing.
    const std::string* changed = nullptr;
    std::string german;
    if (std::setlocale(LC_ALL, "de_DE.UTF-8") != nullptr) {
        german = ToSvg(RenderPreview(TwoSkins(), options));
        changed = &german;
        // The locale belongs to the whole process. Left in place, its decimal comma would also
        // reach the number formatting of later tests.
        std::setlocale(LC_ALL, "C");
    }
    if (changed != nullptr) {
        EXPECT_EQ(*changed, classic);
    }
    EXPECT_NE(classic.find("Wall &amp; &lt;core&gt;"), std::string::npos);
    // The closing tag and its newline are seven characters, so nothing may follow them.
    EXPECT_EQ(classic.rfind("</svg>\n"), classic.size() - 7);
}

TEST(SvgNumber, WritesAtMostTwoDecimals) {
    // A value that rounds to zero loses its sign. 1.005 is stored slightly below that value, so it
    // rounds down to 1.00 and is written as "1". NaN and infinity have no SVG notation and become
    // 0.
    const std::pair<double, const char*> cases[] = {
        {0.0, "0"},        {-0.0, "0"},      {-0.001, "0"},   {3.0, "3"},
        {12.5, "12.5"},    {-0.25, "-0.25"}, {1.005, "1"},    {2.676, "2.68"},
        {1e7, "10000000"}, {NAN, "0"},       {INFINITY, "0"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(SvgNumber(value), text) << value;
    }
}

TEST(SvgOutput, EmbedsAFoundTextureAndNamesOneThatCannotBeRead) {
    const bpm::testing::TempFolder folder;
    const std::string file = (folder / "brick.png").string();
    // These four bytes are no image, so the PNG type in the result can only come from the file's
    // extension, and the bytes are embedded as they are.
    bpm::testing::WriteTextFile(file, "abcd");
    DisplayList list;
    list.width = 10;
    list.height = 10;
    list.Add(Image{{0, 0}, 10, 10, file, 5, 5});
    EXPECT_NE(ToSvg(list).find("data:image/png;base64,YWJjZA=="), std::string::npos);
    list.items = {Image{{0, 0}, 10, 10, (folder / "gone.jpg").string(), 5, 5}};
    // Caught by hand because the message has to name the file, which EXPECT_THROW would not check.
    try {
        ToSvg(list);
        ADD_FAILURE() << "no error for a missing texture";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("gone.jpg"), std::string::npos);
    }
}

}  // namespace
}  // namespace brenk::preview
