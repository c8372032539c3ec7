/*
 * Builds the sample's fills from material, layout and colour recipes. Every fill starts in Tiled,
 * which sets the fields common to all kinds; the function for each kind then adds its strokes,
 * hatch lines or texture. A fill carries both an 8x8 bitmap pattern as 16 hexadecimal digits and,
 * where it has one, a scaled drawing, and the two are made separately. Names come from the
 * exported name functions, so callers can obtain the same text without building the fill.
 */
#include "tools/catalogue_generator/FillDesigns.hpp"

#include <array>
#include <cstdint>
#include <utility>

namespace brenk::generator::sample {
namespace {

// Half the square root of 2. It turns a spacing measured along an axis into the distance between
// lines at 45 or 135 degrees: 0.2 along the axis is about 0.141 across the lines.
constexpr double kHalfSqrt2 = 0.7071067811865476;

// Writes the high half of each byte first, so 0x8F becomes "8F" and eight bytes always give 16
// digits.
std::string HexPattern(const std::array<std::uint8_t, 8>& bytes) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    std::string text;
    for (std::uint8_t byte : bytes) {
        text += kDigits[byte >> 4U];
        text += kDigits[byte & 0x0FU];
    }
    return text;
}

// The 8x8 screen pattern that stands in for the hatch where the host draws fills as bitmaps.
std::string ScreenPattern(HatchStyle style) {
    switch (style) {
        case HatchStyle::Plain:
            return "8040201008040201";
        case HatchStyle::Bond:
            return "FF808080FF080808";
        case HatchStyle::Cross:
            return "FF888888FF222222";
        case HatchStyle::Random:
            return "FF848484FF212121";
        case HatchStyle::Herringbone:
            return "8142241818244281";
        case HatchStyle::Parquet:
            return "F0F0F0F00F0F0F0F";
        case HatchStyle::Row:
            return "FF000000FF000000";
        case HatchStyle::Diagonal:
            return "8142241818244281";
        case HatchStyle::Crown:
            return "FF818181FF242424";
    }
    return "0000000000000000";
}

// An unbroken line is one with no part lengths; this is unrelated to FillKind::Solid.
HatchLine Solid(double frequency, double angle) {
    return {frequency, angle, 0, {}, {}};
}

// The lengths must come in pairs of dash and gap, as HatchLine requires an even count.
HatchLine Dashed(double frequency, double angle, double offsetLine, Point offset,
                 std::vector<double> dashGapPairs) {
    return {frequency, angle, offsetLine, offset, std::move(dashGapPairs)};
}

std::vector<HatchLine> HatchLines(const LayoutRecipe& layout) {
    const double x = layout.moduleX;
    const double y = layout.moduleY;
    switch (layout.style) {
        case HatchStyle::Plain:
            return {Solid(x, 45)};
        case HatchStyle::Bond:
            return {Solid(y, 0), Dashed(x / 2, 90, y, {0, 0}, {y, y})};
        case HatchStyle::Cross:
            return {Solid(y, 0), Dashed(x / 4, 90, y, {x / 8, 0}, {y, y})};
        case HatchStyle::Random:
            // Two unequal dash and gap pairs make the joints repeat after 5y, where Bond and Cross
            // repeat after 2y.
            return {Solid(y, 0), Dashed(x / 3, 90, y, {x / 5, 0}, {y, y, y, 2 * y})};
        case HatchStyle::Herringbone:
            return {Dashed(x * kHalfSqrt2, 45, x, {0, 0}, {x, x}),
                    Dashed(x * kHalfSqrt2, 135, x, {y, 0}, {x, x})};
        case HatchStyle::Parquet:
            return {Dashed(y, 0, 0, {0, 0}, {x, x}), Dashed(y, 90, 0, {x, 0}, {x, x})};
        case HatchStyle::Row:
            return {Solid(y, 0), Dashed(x, 90, y, {x / 2, 0}, {y, y})};
        case HatchStyle::Diagonal:
            return {Solid(x * kHalfSqrt2, 45), Solid(x * kHalfSqrt2, 135)};
        case HatchStyle::Crown:
            return {Solid(y, 0), Dashed(x / 2, 90, y, {x / 4, 0}, {y, y}),
                    Dashed(y, 0, x / 2, {0, y / 2}, {x / 10, x / 10})};
    }
    return {};
}

// A fill whose tile is x by y, with the reference vectors along the tile's sides.
FillSpec Tiled(FillKind kind, std::string name, std::string pattern, const char* flags, double x,
               double y) {
    FillSpec fill;
    fill.kind = kind;
    fill.name = std::move(name);
    fill.pattern = std::move(pattern);
    fill.flags = flags;
    fill.xSpace = x;
    fill.ySpace = y;
    fill.c1 = {x, 0};
    fill.c2 = {0, y};
    return fill;
}

}  // namespace

std::string CutFillName(const MaterialRecipe& material) {
    return std::string("Brenk metszet - ") + material.name;
}

std::string LayoutFillName(const LayoutRecipe& layout) {
    return std::string("Brenk 2D - ") + layout.name;
}

std::string ImageFillName(const MaterialRecipe& material, const ColourRecipe& colour) {
    return std::string("Brenk kép - ") + material.name + " " + colour.name;
}

// Uses the material's key and the colour's id, not their display names. Null is allowed for the
// colour and leaves out the last part of the name.
std::string TextureName(const MaterialRecipe& material, const ColourRecipe* colour) {
    std::string name = std::string("brenk_") + material.key;
    if (colour != nullptr) {
        name += std::string("_") + colour->id;
    }
    return name;
}

FillSpec SolidFill() {
    return Tiled(FillKind::Solid, "Brenk tömör kitöltés", "FFFFFFFFFFFFFFFF",
                 "DrawingFill|SectionFill|SurfaceFill", 1, 1);
}

FillSpec CutFill(const MaterialRecipe& material) {
    const int strokes = material.cutStrokes;
    std::array<std::uint8_t, 8> bytes{};
    // Sets one pixel per row, moved right by the stroke count and wrapped at 8, which keeps the
    // shift within the byte. Three strokes give columns 0, 3, 6, 1, 4, 7, 2, 5 and the pattern
    // "8010024008012004".
    for (int row = 0; row < 8; ++row) {
        bytes[static_cast<std::size_t>(row)] =
            static_cast<std::uint8_t>(0x80U >> static_cast<unsigned>((row * strokes) % 8));
    }
    // The tile grows with the stroke count, so strokes stay 0.04 apart along its sides whatever
    // the count.
    const double size = 0.04 * strokes;
    FillSpec fill = Tiled(FillKind::Symbol, CutFillName(material), HexPattern(bytes),
                          "SectionFill|ScaledFill", size, size);
    // Short strokes across the tile, like the grain of a cut material.
    for (int i = 0; i < strokes; ++i) {
        // The half step keeps strokes off the corners: three strokes on a 0.12 tile start at 0.02,
        // 0.06 and 0.10. Each pass adds two parallel strokes, one on either side of the tile's
        // diagonal; they meet the bottom and top edges at the same x, so the pattern continues
        // into the next tile.
        const double along = size * (i + 0.5) / strokes;
        fill.symbolLines.push_back({{along, 0}, {0, along}});
        fill.symbolLines.push_back({{along, size}, {size, along}});
    }
    return fill;
}

FillSpec LayoutFill(const LayoutRecipe& layout) {
    FillSpec fill = Tiled(FillKind::Vector, LayoutFillName(layout), ScreenPattern(layout.style),
                          "DrawingFill|SurfaceFill|ScaledFill", layout.moduleX, layout.moduleY);
    // Tiled leaves the hatch lines empty, so they are added here from the same recipe that chose
    // the screen pattern.
    fill.hatchLines = HatchLines(layout);
    return fill;
}

FillSpec ImageFill(const MaterialRecipe& material, const ColourRecipe& colour) {
    FillSpec fill = Tiled(FillKind::Image, ImageFillName(material, colour), "AA55AA55AA55AA55",
                          "DrawingFill|ScaledFill", 1, 1);
    // The name always includes the colour here, so each material and colour pair refers to its own
    // texture.
    fill.textureName = TextureName(material, &colour);
    fill.textureStatus = 1;
    fill.textureSizeX = 1;
    fill.textureSizeY = 1;
    fill.textureRotation = 0;
    return fill;
}

}  // namespace brenk::generator::sample
