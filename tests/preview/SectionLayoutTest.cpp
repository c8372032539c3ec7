/*
 * Renders small composites with RenderPreview and inspects the resulting display list instead of
 * an image. Band finds a skin through the colour of its background pen, and the extents it returns
 * are compared with one another, with the face lines and with the core mark. One parameterised
 * test runs these checks for both layouts, using a flag that reads x for a wall and y for a slab.
 * The other tests cover unusable skins, the caption switch, the size limits, the text of lengths
 * and the pen table.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "preview/Pens.hpp"
#include "preview/Renderer.hpp"
#include "preview/SvgWriter.hpp"

namespace brenk::preview {
namespace {

// Three skins, each told apart by its background pen's colour.
CompositeDescription ThreeSkins(SectionLayout layout) {
    CompositeDescription composite;
    composite.name = "Test wall";
    composite.layout = layout;
    // In metres: the three add up to 0.35, which the picture has to show as 350 mm. All differ, so
    // skins drawn in the wrong order would fail the proportion checks.
    const double thicknesses[] = {0.1, 0.2, 0.05};
    const int backgrounds[] = {7, 8, 9};
    for (int i = 0; i < 3; ++i) {
        SkinDescription skin;
        skin.material =
            BuildingMaterialDescription{"m" + std::to_string(i), std::nullopt, 1, backgrounds[i]};
        skin.thickness = thicknesses[i];
        // Only the middle skin is core, so a mark that spills over either face would reach a skin
        // that is not core.
        skin.core = i == 1;
        composite.skins.push_back(skin);
    }
    // One pen for each face: three skins have four faces, the two inner ones shared by neighbours.
    composite.faceLinePens = {1, 2, 2, 1};
    return composite;
}

struct Extent {
    double low = 0.0;
    double high = 0.0;
};

// The extent across the section (x for a wall, y for a slab) of the polygon filled with `colour`.
std::optional<Extent> Band(const DisplayList& list, Colour colour, bool wall) {
    for (const Item& item : list.items) {
        const auto* polygon = std::get_if<Polygon>(&item);
        if (polygon == nullptr || polygon->fill != colour) {
            continue;
        }
        // Starts inside out, so that the first point sets both ends.
        Extent extent{1e9, -1e9};
        for (const Point& p : polygon->points) {
            const double at = wall ? p.x : p.y;
            extent.low = std::min(extent.low, at);
            extent.high = std::max(extent.high, at);
        }
        return extent;
    }
    return std::nullopt;
}

bool HasText(const DisplayList& list, const std::string& text) {
    return std::any_of(list.items.begin(), list.items.end(), [&](const Item& item) {
        const auto* shown = std::get_if<Text>(&item);
        return shown != nullptr && shown->text == text;
    });
}

class SectionLayoutTest : public ::testing::TestWithParam<SectionLayout> {};

TEST_P(SectionLayoutTest, DrawsTheSkinsInProportionAndInOrder) {
    const bool wall = GetParam() == SectionLayout::Wall;
    PreviewOptions options;
    options.size = {600, 500};
    const DisplayList list = RenderPreview(ThreeSkins(GetParam()), options);

    std::vector<Extent> bands;
    for (const int pen : {7, 8, 9}) {
        const std::optional<Extent> band = Band(list, PenOf(pen).colour, wall);
        // Stops the test when a skin is missing, because the checks below index all three bands.
        ASSERT_TRUE(band) << "pen " << pen;
        bands.push_back(*band);
    }
    // Picture units per metre, taken from the first skin. If its 0.1 m spans 60 units the scale is
    // 600, and the other two must span 120 and 30.
    const double scale = (bands[0].high - bands[0].low) / 0.1;
    EXPECT_GT(scale, 100.0);
    EXPECT_NEAR(bands[1].high - bands[1].low, 0.2 * scale, 1e-6);
    EXPECT_NEAR(bands[2].high - bands[2].low, 0.05 * scale, 1e-6);
    // In their order, each beginning where the one before ends.
    EXPECT_NEAR(bands[1].low, bands[0].high, 1e-6);
    EXPECT_NEAR(bands[2].low, bands[1].high, 1e-6);

    // The four skin face lines stand at the faces, in their pens' widths.
    std::vector<double> faces;
    for (const Item& item : list.items) {
        const auto* line = std::get_if<Line>(&item);
        if (line == nullptr) {
            continue;
        }
        // A line along a face keeps one coordinate across the section, so its two ends must agree
        // there. Lines running through the thickness drop out.
        const bool acrossLine = wall ? line->from.x == line->to.x : line->from.y == line->to.y;
        const double at = wall ? line->from.x : line->from.y;
        // The end of one band is the beginning of the next, and any_of counts a line on such a
        // shared face once. Three touching skins therefore give four faces, not six.
        const bool atFace = std::any_of(bands.begin(), bands.end(), [&](const Extent& band) {
            return std::abs(band.low - at) < 1e-6 || std::abs(band.high - at) < 1e-6;
        });
        // Thinner lines that happen to stand at a face are left out. The outer faces use pen 1, so
        // reaching four also relies on pen 1 being no thinner than pen 2.
        if (acrossLine && atFace && line->stroke.width >= PenOf(2).width) {
            faces.push_back(at);
        }
    }
    EXPECT_EQ(faces.size(), 4U);

    // The core is marked over its skin alone, and the total is dimensioned.
    bool coreMarked = false;
    for (const Item& item : list.items) {
        if (const auto* mark = std::get_if<Polyline>(&item)) {
            // The mark's two extreme points across the section have to fall on the two faces of
            // skin 1, so a mark that is too short fails just as one that is too long does.
            const auto [low, high] = std::minmax_element(
                mark->points.begin(), mark->points.end(), [&](const Point& a, const Point& b) {
                    return (wall ? a.x : a.y) < (wall ? b.x : b.y);
                });
            coreMarked = std::abs((wall ? low->x : low->y) - bands[1].low) < 1e-6 &&
                         std::abs((wall ? high->x : high->y) - bands[1].high) < 1e-6;
        }
    }
    EXPECT_TRUE(coreMarked);
    // The total carries its unit, while the figure of the 0.2 m skin is the bare number.
    EXPECT_TRUE(HasText(list, "350 mm"));
    EXPECT_TRUE(HasText(list, "200"));
}

INSTANTIATE_TEST_SUITE_P(Layouts, SectionLayoutTest,
                         ::testing::Values(SectionLayout::Wall, SectionLayout::Slab),
                         [](const ::testing::TestParamInfo<SectionLayout>& info) {
                             // Becomes the last part of the test's name, where googletest accepts
                             // no spaces or punctuation.
                             return info.param == SectionLayout::Wall ? "Wall" : "Slab";
                         });

TEST(SectionLayout, ASkinWithoutThicknessOrMaterialStillLeavesAPicture) {
    CompositeDescription composite = ThreeSkins(SectionLayout::Wall);
    // A negative thickness takes the skin out of the picture: no band in pen 7 is found, and the
    // total does not count it.
    composite.skins[0].thickness = -1.0;
    // Losing the material does not lose the thickness: 0.2 + 0.05 still gives the 250 mm expected
    // below.
    composite.skins[2].material.reset();
    PreviewOptions options;
    const DisplayList list = RenderPreview(composite, options);
    EXPECT_FALSE(Band(list, PenOf(7).colour, true));
    EXPECT_TRUE(Band(list, PenOf(8).colour, true));
    EXPECT_TRUE(HasText(list, "250 mm"));

    // With no skins at all the picture holds a message, and nothing is thrown.
    composite.skins.clear();
    EXPECT_TRUE(HasText(RenderPreview(composite, options), "no skins to draw"));
}

// Without its caption a picture shows only the attribute's look: two structures that differ in
// their names alone draw alike, and neither name appears.
TEST(SectionLayout, WithoutTheCaptionNamesNothingAndDrawsLikeLooksAlike) {
    PreviewOptions options;
    options.caption = false;
    CompositeDescription renamed = ThreeSkins(SectionLayout::Wall);
    renamed.name = "Another wall";
    const DisplayList first = RenderPreview(ThreeSkins(SectionLayout::Wall), options);
    EXPECT_FALSE(HasText(first, "Test wall"));
    EXPECT_EQ(ToSvg(first), ToSvg(RenderPreview(renamed, options)));
    // Shows that HasText does find the name when it is drawn, so the check without a caption is
    // not passing for another reason.
    options.caption = true;
    EXPECT_TRUE(HasText(RenderPreview(ThreeSkins(SectionLayout::Wall), options), "Test wall"));
}

TEST(PreviewSize, RefusesPicturesOutsideTheLimits) {
    PreviewOptions options;
    // The first two pairs each put one bad side next to a plain 100, so width and height must both
    // be checked.
    for (const PreviewSize size :
         {PreviewSize{63, 100}, PreviewSize{100, 4097}, PreviewSize{0, 0}}) {
        options.size = size;
        EXPECT_THROW(RenderPreview(FillDescription{}, options), std::invalid_argument);
    }
    // The limits themselves are allowed.
    options.size = {kSmallestSide, kLargestSide};
    EXPECT_NO_THROW(RenderPreview(FillDescription{}, options));
}

TEST(Millimetres, RoundsToATenth) {
    // Metres go in and millimetres come out. 0.00604 m is 6.04 mm, which rounds to 6.0 and loses
    // its empty decimal, while 12.5 keeps its own.
    EXPECT_EQ(Millimetres(0.335), "335");
    EXPECT_EQ(Millimetres(0.0125), "12.5");
    EXPECT_EQ(Millimetres(0.00604), "6");
    EXPECT_EQ(Millimetres(0.0), "0");
}

TEST(Pens, MapNumbersToOneTable) {
    // Zero and negative numbers fall back to pen 1.
    EXPECT_EQ(PenOf(0).colour, PenOf(1).colour);
    EXPECT_EQ(PenOf(-4).colour, PenOf(1).colour);
    // White belongs to the table, so repeating the whole table for larger numbers could give a pen
    // that is invisible on white paper.
    EXPECT_EQ(PenOf(19).colour, kWhite);
    // Past the table the contour pens repeat, so that such a pen still shows on white.
    for (const int pen : {25, 91, 255, 32767}) {
        EXPECT_NE(PenOf(pen).colour, kWhite) << pen;
    }
}

}  // namespace
}  // namespace brenk::preview
