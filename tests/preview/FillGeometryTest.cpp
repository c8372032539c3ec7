#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "preview/FillDrawing.hpp"

namespace brenk::preview {
namespace {

constexpr double kScale = 200.0;  // pixels per metre
const Rect kArea{10.0, 10.0, 400.0, 300.0};
// The world's origin at the area's bottom left.
const View kView{{kArea.left, kArea.Bottom()}, kScale};

std::vector<Line> LinesOf(const DisplayList& list) {
    std::vector<Line> lines;
    for (const Item& item : list.items) {
        if (const auto* line = std::get_if<Line>(&item)) {
            lines.push_back(*line);
        }
    }
    return lines;
}

DisplayList Drawn(const FillDescription& fill) {
    DisplayList list;
    DrawFill(fill, kArea, kView, {kBlack, 1.0}, {}, list);
    return list;
}

// In world terms: the picture's y runs downwards.
Vector2 WorldOf(Point p) {
    return kView.ToWorld(p);
}

double Length(const Line& line) {
    return std::hypot(line.to.x - line.from.x, line.to.y - line.from.y) / kScale;
}

bool Inside(Point p) {
    constexpr double kEdge = 1e-6;
    return p.x > kArea.left + kEdge && p.x < kArea.Right() - kEdge && p.y > kArea.top + kEdge &&
           p.y < kArea.Bottom() - kEdge;
}

struct FamilyCase {
    std::string name;
    double fillAngle;
    double lineAngle;
    double spacing;
    double shift;
    double dash;
    double gap;
};

class HatchFamilyGeometry : public ::testing::TestWithParam<FamilyCase> {};

// Every piece lies at the family's angle, the lines stand `spacing` apart, and every dash that
// the area does not cut is `dash` long and followed by `gap` before the next on its line.
TEST_P(HatchFamilyGeometry, LiesAtItsAngleSpacingAndDashes) {
    const FamilyCase& c = GetParam();
    FillDescription fill;
    fill.kind = FillKind::Vector;
    fill.angle = c.fillAngle;
    fill.families.push_back({c.lineAngle, c.spacing, c.shift, {0.013, 0.021}, {c.dash}, {c.gap}});
    const std::vector<Line> lines = LinesOf(Drawn(fill));
    ASSERT_GT(lines.size(), 20U);

    const double angle = (c.fillAngle + c.lineAngle) * std::numbers::pi / 180.0;
    const Vector2 along{std::cos(angle), std::sin(angle)};
    const Vector2 across{-along.y, along.x};
    // The fill's angle turns the whole pattern, the family's origin with it.
    const double turn = c.fillAngle * std::numbers::pi / 180.0;
    const Vector2 origin{0.013 * std::cos(turn) - 0.021 * std::sin(turn),
                         0.013 * std::sin(turn) + 0.021 * std::cos(turn)};
    const double base = origin.x * across.x + origin.y * across.y;
    std::vector<double> offsets;  // each piece's distance across from the origin
    std::vector<std::pair<long, std::pair<double, double>>> pieces;  // line, (start, end)
    for (const Line& line : lines) {
        const Vector2 a = WorldOf(line.from);
        const Vector2 b = WorldOf(line.to);
        const Vector2 d{b.x - a.x, b.y - a.y};
        const double length = std::hypot(d.x, d.y);
        ASSERT_GT(length, 0.0);
        // Parallel to the family's direction, whichever way it runs.
        EXPECT_NEAR(std::abs(d.x * along.x + d.y * along.y) / length, 1.0, 1e-9);
        const double offset = a.x * across.x + a.y * across.y;
        offsets.push_back(offset);
        const double s = a.x * along.x + a.y * along.y;
        const double e = b.x * along.x + b.y * along.y;
        pieces.push_back(
            {std::lround((offset - base) / c.spacing), {std::min(s, e), std::max(s, e)}});
        if (Inside(line.from) && Inside(line.to)) {
            EXPECT_NEAR(Length(line), c.dash, 1e-9);
        }
    }
    // The lines' offsets, from the family's origin, are whole multiples of the spacing, and
    // neighbours are one spacing apart.
    std::sort(offsets.begin(), offsets.end());
    offsets.erase(std::unique(offsets.begin(), offsets.end(),
                              [](double x, double y) { return std::abs(x - y) < 1e-9; }),
                  offsets.end());
    ASSERT_GT(offsets.size(), 3U);
    for (std::size_t i = 0; i < offsets.size(); ++i) {
        const double lines = (offsets[i] - base) / c.spacing;
        EXPECT_NEAR(lines, std::round(lines), 1e-6);
        if (i > 0) {
            EXPECT_NEAR(offsets[i] - offsets[i - 1], c.spacing, 1e-9);
        }
    }
    // On one line, a dash's start follows the previous dash's end by the gap.
    std::sort(pieces.begin(), pieces.end());
    std::size_t gapsSeen = 0;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (pieces[i].first == pieces[i - 1].first) {
            EXPECT_NEAR(pieces[i].second.first - pieces[i - 1].second.second, c.gap, 1e-9);
            ++gapsSeen;
        }
    }
    EXPECT_GT(gapsSeen, 10U);
}

INSTANTIATE_TEST_SUITE_P(
    Families, HatchFamilyGeometry,
    ::testing::Values(FamilyCase{"ThirtyDegrees", 0.0, 30.0, 0.1, 0.0, 0.2, 0.05},
                      FamilyCase{"ThirtyDegreesShifted", 0.0, 30.0, 0.1, 0.07, 0.2, 0.05},
                      FamilyCase{"FillTurnsTheFamily", 10.0, 20.0, 0.08, 0.0, 0.15, 0.1},
                      FamilyCase{"Vertical", 0.0, 90.0, 0.125, 0.065, 0.065, 0.065},
                      FamilyCase{"Obtuse", 0.0, 135.0, 0.141421, 0.2, 0.2, 0.2}),
    [](const ::testing::TestParamInfo<FamilyCase>& info) { return info.param.name; });

// A running bond: the second family's lines step along themselves, so that neighbouring
// vertical joints are staggered by the shift.
TEST(HatchFamilyShift, StaggersTheDashesOfNeighbouringLines) {
    FillDescription fill;
    fill.kind = FillKind::Vector;
    fill.families.push_back({90.0, 0.125, 0.065, {0.0, 0.0}, {0.065}, {0.065}});
    std::vector<std::pair<double, double>> starts;  // x, lowest y of each piece
    for (const Line& line : LinesOf(Drawn(fill))) {
        const Vector2 a = WorldOf(line.from);
        const Vector2 b = WorldOf(line.to);
        if (Inside(line.from) && Inside(line.to)) {
            starts.emplace_back(a.x, std::min(a.y, b.y));
        }
    }
    ASSERT_FALSE(starts.empty());
    for (const auto& [x, y] : starts) {
        // Line k stands at x = -0.125 k and its dashes start at 0.065 k + 0.13 m.
        const double k = std::round(-x / 0.125);
        const double phase = std::fmod(y - 0.065 * k, 0.13);
        EXPECT_NEAR(std::min(std::abs(phase), 0.13 - std::abs(phase)), 0.0, 1e-9)
            << "x " << x << " y " << y;
    }
}

TEST(SymbolFillGeometry, RepeatsTheMotifAtItsSpacing) {
    FillDescription fill;
    fill.kind = FillKind::Symbol;
    fill.spacingX = 0.3;
    fill.spacingY = 0.2;
    fill.motif.push_back({{0.05, 0.05}, {0.1, 0.08}});
    const std::vector<Line> lines = LinesOf(Drawn(fill));
    std::size_t whole = 0;
    for (const Line& line : lines) {
        if (!Inside(line.from) || !Inside(line.to)) {
            continue;
        }
        ++whole;
        const Vector2 a = WorldOf(line.from);
        const Vector2 b = WorldOf(line.to);
        // The motif's own shape, moved by whole steps of the spacing.
        const double i = (a.x - 0.05) / 0.3;
        const double j = (a.y - 0.05) / 0.2;
        EXPECT_NEAR(i, std::round(i), 1e-9);
        EXPECT_NEAR(j, std::round(j), 1e-9);
        EXPECT_NEAR(b.x - a.x, 0.05, 1e-9);
        EXPECT_NEAR(b.y - a.y, 0.03, 1e-9);
    }
    // 2 m by 1.5 m shows about 6.7 by 7.5 repeats.
    EXPECT_GE(whole, 6U * 7U);
    EXPECT_LE(lines.size(), 8U * 9U);
}

TEST(SymbolFillGeometry, TurnsWithTheFillsAngle) {
    FillDescription fill;
    fill.kind = FillKind::Symbol;
    fill.angle = 90.0;
    fill.spacingX = 0.25;
    fill.spacingY = 0.25;
    fill.motif.push_back({{0.0, 0.0}, {0.1, 0.0}});
    for (const Line& line : LinesOf(Drawn(fill))) {
        const Vector2 a = WorldOf(line.from);
        const Vector2 b = WorldOf(line.to);
        EXPECT_NEAR(a.x, b.x, 1e-9);  // the motif's horizontal line stands upright
    }
}

// What the data cannot mean draws nothing, and what is too fine to see is a tone, never a flood
// of lines.
TEST(FillDrawingLimits, DrawsNothingOrAToneForUnusablePatterns) {
    struct Case {
        const char* name;
        HatchFamily family;
        std::size_t items;
    };
    const Case cases[] = {
        {"no spacing", {0.0, 0.0, 0.0, {}, {}, {}}, 0},
        {"spacing not finite", {0.0, NAN, 0.0, {}, {}, {}}, 0},
        {"negative dash", {0.0, 0.1, 0.0, {}, {-0.1}, {0.1}}, 0},
        {"infinite gap", {0.0, 0.1, 0.0, {}, {0.1}, {INFINITY}}, 0},
        {"finer than a pixel", {0.0, 1e-6, 0.0, {}, {}, {}}, 1},
        {"dashes finer than a pixel, continuous", {0.0, 0.1, 0.0, {}, {1e-7}, {1e-7}}, 0},
    };
    for (const Case& c : cases) {
        FillDescription fill;
        fill.kind = FillKind::Vector;
        fill.families.push_back(c.family);
        const DisplayList list = Drawn(fill);
        if (std::string(c.name).find("continuous") != std::string::npos) {
            // Drawn as whole lines across the area: about 1.5 m / 0.1 m of them.
            EXPECT_EQ(LinesOf(list).size(), list.items.size()) << c.name;
            EXPECT_NEAR(static_cast<double>(list.items.size()), 16.0, 2.0) << c.name;
            continue;
        }
        EXPECT_EQ(list.items.size(), c.items) << c.name;
        if (c.items == 1) {
            EXPECT_TRUE(std::holds_alternative<Polygon>(list.items.front())) << c.name;
        }
    }
}

TEST(ImageFillDrawing, TilesAFoundTextureAndLabelsAMissingOne) {
    FillDescription fill;
    fill.kind = FillKind::Image;
    fill.textureName = "brick";
    fill.textureWidth = 0.5;
    fill.textureHeight = 0.25;

    DisplayList found;
    DrawFill(
        fill, kArea, kView, {kBlack, 1.0},
        [](const std::string& name) { return std::optional<std::string>(name + ".png"); }, found);
    ASSERT_EQ(found.items.size(), 1U);
    const Image& image = std::get<Image>(found.items.front());
    EXPECT_EQ(image.file, "brick.png");
    EXPECT_DOUBLE_EQ(image.tileWidth, 0.5 * kScale);
    EXPECT_DOUBLE_EQ(image.tileHeight, 0.25 * kScale);
    EXPECT_DOUBLE_EQ(image.width, kArea.width);

    const DisplayList missing = Drawn(fill);
    const bool named =
        std::any_of(missing.items.begin(), missing.items.end(), [](const Item& item) {
            const auto* text = std::get_if<Text>(&item);
            return text != nullptr && text->text == "brick";
        });
    EXPECT_TRUE(named);
}

TEST(ClipLine, KeepsThePartInsideTheArea) {
    const Rect area{0.0, 0.0, 10.0, 10.0};
    struct Case {
        const char* name;
        Line line;
        std::optional<std::pair<Point, Point>> inside;
    };
    const Case cases[] = {
        {"inside", {{1, 1}, {9, 9}, {}}, std::pair<Point, Point>{{1, 1}, {9, 9}}},
        {"across", {{-5, 5}, {15, 5}, {}}, std::pair<Point, Point>{{0, 5}, {10, 5}}},
        {"diagonal out of a corner",
         {{5, 5}, {15, 15}, {}},
         std::pair<Point, Point>{{5, 5}, {10, 10}}},
        {"outside", {{11, 0}, {20, 10}, {}}, std::nullopt},
        {"along an edge outside", {{-1, -3}, {12, -3}, {}}, std::nullopt},
        {"touching a corner only", {{10, 10}, {12, 12}, {}}, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<Line> clipped = ClipLine(c.line, area);
        ASSERT_EQ(clipped.has_value(), c.inside.has_value()) << c.name;
        if (clipped) {
            EXPECT_NEAR(clipped->from.x, c.inside->first.x, 1e-12) << c.name;
            EXPECT_NEAR(clipped->from.y, c.inside->first.y, 1e-12) << c.name;
            EXPECT_NEAR(clipped->to.x, c.inside->second.x, 1e-12) << c.name;
            EXPECT_NEAR(clipped->to.y, c.inside->second.y, 1e-12) << c.name;
        }
    }
}

}  // namespace
}  // namespace brenk::preview
