/*
 * Composes a whole preview picture as a display list. RenderPreview checks the size and sends the
 * attribute to the drawing function for its kind: fill, surface, building material or section.
 * Each of these gets its rooms from LayOut, draws into one and adds the caption and side lines.
 * Items are painted in the order they are added, so backgrounds go in before hatches, and frames
 * and face lines after them. In a section, the list of face positions is what ties bands, lines,
 * core brackets and dimensions together.
 */
#include "preview/Renderer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string_view>
#include <type_traits>

#include "preview/Pens.hpp"
#include "preview/SvgWriter.hpp"

namespace brenk::preview {

namespace {

constexpr double kMargin = 8.0;
constexpr Colour kFrame{40, 40, 40};
constexpr Colour kCaption{20, 20, 20};
constexpr Colour kNote{90, 90, 90};
constexpr Colour kDimension{30, 30, 30};
// Pixel width of the hatching in these previews; a fill's pen gives its colour only, not its
// width.
constexpr double kHatchWidth = 0.7;
// A fill's square shows its pattern's repeat this many times across, within these lengths.
constexpr double kRepeatsShown = 4.0;
// Both limits are in metres across the square.
constexpr double kShortestShown = 0.2;
constexpr double kLongestShown = 50.0;
// A section shows at least this much of its length, so that a thin structure is not blown up.
constexpr double kSectionLength = 0.3;

bool Finite(double value) {
    return std::isfinite(value);
}

// Code points of UTF-8 text times an average glyph width: enough to tell whether a label fits.
double TextWidth(std::string_view text, double size) {
    // In UTF-8, bytes of the form 10xxxxxx continue a code point, so counting the others counts
    // the characters. Five of them at size 10 give 5 * 10 * 0.55 = 27.5 pixels.
    const auto points = std::count_if(text.begin(), text.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U;
    });
    return static_cast<double>(points) * size * 0.55;
}

// Without a fill this is a frame, without an outline a plain patch.
Polygon RectPolygon(const Rect& area, std::optional<Colour> fill, std::optional<Stroke> outline) {
    return Polygon{{{area.left, area.top},
                    {area.Right(), area.top},
                    {area.Right(), area.Bottom()},
                    {area.left, area.Bottom()}},
                   fill,
                   outline};
}

// The room of a picture: where the drawing goes, where the caption's two lines go and where the
// side lines go.
struct Layout {
    Rect drawing;
    // Start of the first line's baseline; AddCaption places the second line below it.
    Point caption;
    double captionSize = 12.0;
    bool showCaption = true;
    // Of use only when there are side lines; without them its width comes out negative.
    Rect side;
    double sideSize = 11.0;
};

Layout LayOut(const PreviewOptions& options) {
    const double width = options.size.width;
    const double height = options.size.height;
    Layout layout;
    layout.captionSize = std::clamp(height / 26.0, 8.0, 15.0);
    layout.sideSize = std::clamp(height / 30.0, 7.0, 12.0);
    layout.showCaption = options.caption;
    const double captionHeight = options.caption ? layout.captionSize * 2.6 : 0.0;
    const double sideWidth = options.sideLines.empty() ? 0.0 : std::floor(width * 0.45);
    layout.drawing = {kMargin, kMargin, width - sideWidth - 2.0 * kMargin,
                      height - captionHeight - 2.0 * kMargin};
    layout.caption = {kMargin, layout.drawing.Bottom() + layout.captionSize * 1.3};
    // Starts half a margin inside the column and is 1.5 margins narrower, which leaves one full
    // margin at the picture's right edge.
    layout.side = {width - sideWidth + kMargin / 2.0, kMargin, sideWidth - 1.5 * kMargin,
                   height - 2.0 * kMargin};
    return layout;
}

void AddCaption(const Layout& layout, const std::string& name, const std::string& note,
                DisplayList& out) {
    // LayOut has kept no strip in this case, so the text would run into the drawing's room.
    if (!layout.showCaption) {
        return;
    }
    out.Add(Text{layout.caption, name, layout.captionSize, kCaption, TextAnchor::Start, true});
    out.Add(Text{{layout.caption.x, layout.caption.y + layout.captionSize * 1.2},
                 note,
                 layout.captionSize * 0.85,
                 kNote,
                 TextAnchor::Start,
                 false});
}

// The words of a line in as many rows as the width needs; a word wider than the width has a row
// of its own. Rows after the first are indented by the line's own indent and two spaces more.
std::vector<std::string> Wrapped(const std::string& line, double width, double size) {
    const std::size_t indent = line.find_first_not_of(' ');
    // An empty line or one of spaces only has no words to wrap and comes back as one row, which
    // keeps blank lines as spacing.
    if (indent == std::string::npos || TextWidth(line, size) <= width) {
        return {line};
    }
    const std::string more(indent + 2, ' ');
    std::vector<std::string> rows;
    std::string row = line.substr(0, indent);
    std::size_t at = indent;
    while (at < line.size()) {
        std::size_t end = line.find(' ', at);
        end = end == std::string::npos ? line.size() : end;
        const std::string word = line.substr(at, end - at);
        // True while the row holds nothing but its indent. Such a row takes the next word whatever
        // its width, so an overlong first word does not leave an empty row before it.
        const bool bare = row.find_first_not_of(' ') == std::string::npos;
        if (!bare && TextWidth(row + " " + word, size) > width) {
            rows.push_back(row);
            row = more + word;
        } else {
            row += (bare ? "" : " ") + word;
        }
        // Steps over one space. Of two spaces in a row the second yields an empty word, which is
        // appended with its separator and so keeps the gap. After the last word this passes the
        // line's end and stops the loop.
        at = end + 1;
    }
    rows.push_back(row);
    return rows;
}

void AddSideLines(const Layout& layout, const std::vector<std::string>& lines, DisplayList& out) {
    const double step = layout.sideSize * 1.35;
    double y = layout.side.top + layout.sideSize;
    for (const std::string& line : lines) {
        for (const std::string& row : Wrapped(line, layout.side.width, layout.sideSize)) {
            // The column is full: returning drops this row and all lines after it.
            if (y > layout.side.Bottom()) {
                return;
            }
            out.Add(Text{
                {layout.side.left, y}, row, layout.sideSize, kCaption, TextAnchor::Start, false});
            y += step;
        }
    }
}

// The largest square inside the area, centred.
Rect Square(const Rect& area) {
    // If margins and caption use up the room, the side becomes 0 and not negative, and DrawFill
    // returns at once for such a square.
    const double side = std::max(0.0, std::min(area.width, area.height));
    return {area.left + (area.width - side) / 2.0, area.top + (area.height - side) / 2.0, side,
            side};
}

View ViewShowingRepeats(const FillDescription& fill, const Rect& square) {
    const double repeat = RepeatLength(fill);
    const double shown =
        repeat > 0.0 ? std::clamp(repeat * kRepeatsShown, kShortestShown, kLongestShown) : 1.0;
    return View{{square.left, square.Bottom()}, square.width / shown};
}

std::string KindText(const FillDescription& fill) {
    switch (fill.kind) {
        case FillKind::Solid:
            return "Solid fill";
        case FillKind::Vector:
            return "Vector fill, " + std::to_string(fill.families.size()) + " line families";
        case FillKind::Symbol:
            return "Symbol fill, " + std::to_string(fill.motif.size()) + " motif lines";
        case FillKind::Image:
            return "Image fill: " + fill.textureName;
    }
    // Reached only by a value that is none of the enumerators.
    return {};
}

void DrawFillPreview(const FillDescription& fill, const PreviewOptions& options, DisplayList& out) {
    const Layout layout = LayOut(options);
    const Rect square = Square(layout.drawing);
    DrawFill(fill, square, ViewShowingRepeats(fill, square), {kBlack, kHatchWidth},
             options.findTexture, out);
    // Added after the fill, so that hatch lines ending at the edge do not paint over the frame.
    out.Add(RectPolygon(square, std::nullopt, Stroke{kFrame, 1.0}));
    AddCaption(layout, fill.name, KindText(fill), out);
    AddSideLines(layout, options.sideLines, out);
}

void DrawSurfacePreview(const SurfaceDescription& surface, const PreviewOptions& options,
                        DisplayList& out) {
    const Layout layout = LayOut(options);
    const Rect square = Square(layout.drawing);
    // Goes in first as the ground for the fill's lines; a solid fill covers it completely.
    out.Add(RectPolygon(square, surface.colour, std::nullopt));
    // The swatch is the surface's colour; its texture, if it has one, is not the plan's fill.
    if (surface.fill && surface.fill->kind != FillKind::Image) {
        DrawFill(*surface.fill, square, ViewShowingRepeats(*surface.fill, square),
                 {PenOf(surface.fillPen).colour, kHatchWidth}, options.findTexture, out);
    }
    out.Add(RectPolygon(square, std::nullopt, Stroke{kFrame, 1.0}));
    AddCaption(layout, surface.name,
               "Surface " + HexColour(surface.colour) +
                   (surface.fill ? ", fill " + surface.fill->name : std::string()),
               out);
    AddSideLines(layout, options.sideLines, out);
}

// A building material's cut over an area: the background pen's colour, the cut fill in the cut
// fill pen's colour.
void DrawCut(const BuildingMaterialDescription& material, const Rect& area, const View& view,
             const TextureFinder& findTexture, DisplayList& out) {
    // A hatch leaves gaps, so its ground must be painted before it. Without a cut fill this is all
    // there is to see.
    out.Add(RectPolygon(area, PenOf(material.backgroundPen).colour, std::nullopt));
    if (material.cutFill) {
        DrawFill(*material.cutFill, area, view, {PenOf(material.cutFillPen).colour, kHatchWidth},
                 findTexture, out);
    }
}

void DrawBuildingMaterialPreview(const BuildingMaterialDescription& material,
                                 const PreviewOptions& options, DisplayList& out) {
    const Layout layout = LayOut(options);
    const Rect square = Square(layout.drawing);
    // Without a cut fill only the background is drawn and the scale has no effect; one metre
    // across merely makes a complete View.
    const View view = material.cutFill ? ViewShowingRepeats(*material.cutFill, square)
                                       : View{{square.left, square.Bottom()}, square.width};
    DrawCut(material, square, view, options.findTexture, out);
    out.Add(RectPolygon(square, std::nullopt, Stroke{kFrame, 1.0}));
    AddCaption(layout, material.name,
               "Building material, cut fill " +
                   (material.cutFill ? material.cutFill->name : std::string("(none)")),
               out);
    AddSideLines(layout, options.sideLines, out);
}

// A thickness that is negative or not finite counts as 0, so that it can neither move a face
// backwards nor turn the total into NaN.
double UsableThickness(const SkinDescription& skin) {
    return Finite(skin.thickness) && skin.thickness > 0.0 ? skin.thickness : 0.0;
}

// A dimension along a line from `from` to `to` (both on the measured extent's edges, the line
// horizontal or vertical), with slashes at its ends and the text beside its middle when it fits.
void AddDimension(Point from, Point to, const std::string& text, double size, bool textFits,
                  DisplayList& out) {
    const Stroke stroke{kDimension, 0.8};
    out.Add(Line{from, to, stroke});
    constexpr double kSlash = 3.5;
    for (const Point& end : {from, to}) {
        // The picture's y runs downwards, so this slash rises from lower left to upper right.
        out.Add(Line{{end.x - kSlash, end.y + kSlash}, {end.x + kSlash, end.y - kSlash}, stroke});
    }
    // Only the text is left out; line and slashes stay, so that a chain of dimensions has no hole.
    if (!textFits) {
        return;
    }
    // Comparing exactly works because the caller gives both points the very same coordinate.
    const bool horizontal = from.y == to.y;
    const Point middle{(from.x + to.x) / 2.0, (from.y + to.y) / 2.0};
    if (horizontal) {
        out.Add(
            Text{{middle.x, middle.y - 3.0}, text, size, kDimension, TextAnchor::Middle, false});
    } else {
        // Lowering the baseline by about a third of the size centres the text on the line's
        // middle.
        out.Add(Text{{middle.x + 5.0, middle.y + size * 0.35},
                     text,
                     size,
                     kDimension,
                     TextAnchor::Start,
                     false});
    }
}

// Draws the skins as bands, from left to right for a wall and from top to bottom for a slab. The
// steps build on each other: the total gives the scale, the scale the faces, and the faces place
// all that follows.
void DrawSectionPreview(const CompositeDescription& composite, const PreviewOptions& options,
                        DisplayList& out) {
    const Layout layout = LayOut(options);
    double total = 0.0;
    for (const SkinDescription& skin : composite.skins) {
        total += UsableThickness(skin);
    }
    const std::size_t skins = composite.skins.size();
    const std::string summary = composite.basic
                                    ? "Basic structure, " + Millimetres(total) + " mm"
                                    : "Composite, " + Millimetres(total) + " mm, " +
                                          std::to_string(skins) + (skins == 1 ? " skin" : " skins");
    // Done before the early returns below, so that name and thickness appear even when no section
    // can be drawn.
    AddCaption(layout, composite.name, summary, out);
    AddSideLines(layout, options.sideLines, out);
    if (total <= 0.0) {
        out.Add(Text{{layout.drawing.left + layout.drawing.width / 2.0,
                      layout.drawing.top + layout.drawing.height / 2.0},
                     "no skins to draw",
                     layout.captionSize,
                     kNote,
                     TextAnchor::Middle,
                     false});
        return;
    }

    const bool wall = composite.layout == SectionLayout::Wall;
    const double dimensionSize = std::clamp(layout.captionSize * 0.8, 7.0, 11.0);
    // Room for the core's mark before the section and two rows of dimensions after it.
    const double markRoom = dimensionSize * 1.8;
    // A wall's dimension texts stand above horizontal lines and need height only; a slab's stand
    // to the right of vertical lines and need width for their digits.
    const double dimensionRoom = wall ? dimensionSize * 4.6 : dimensionSize * 9.0;
    Rect room = layout.drawing;
    if (wall) {
        room.top += markRoom;
        room.height -= markRoom + dimensionRoom;
    } else {
        room.left += markRoom;
        room.width -= markRoom + dimensionRoom;
    }
    const double across = wall ? room.width : room.height;  // where the thickness goes
    const double along = wall ? room.height : room.width;
    if (across <= 0.0 || along <= 0.0) {
        return;
    }
    // The first scale fits the whole thickness, the second keeps kSectionLength in view, and the
    // smaller one meets both. A wall 0.1 m thick in a room of 200 by 150 pixels gives 2000 and
    // 500, so it is drawn at 500, 50 pixels wide, starting 75 pixels into the room.
    const double scale = std::min(across / total, along / kSectionLength);
    const double drawn = total * scale;
    const double start = (wall ? room.left : room.top) + (across - drawn) / 2.0;
    // One origin for every skin, so that the cut fills of neighbouring skins line up as in a plan.
    const View view{{wall ? start : room.left, wall ? room.Bottom() : start}, scale};

    // Skin i lies between faces[i] and faces[i + 1], so there is one face more than skins.
    // Positions do not decrease, and a skin of no usable thickness has two equal faces, by which
    // the loops below skip it.
    std::vector<double> faces{start};
    for (const SkinDescription& skin : composite.skins) {
        faces.push_back(faces.back() + UsableThickness(skin) * scale);
    }
    // The rectangle between two positions across the structure, over the room's full length.
    const auto band = [&](double from, double to) {
        return wall ? Rect{from, room.top, to - from, room.height}
                    : Rect{room.left, from, room.width, to - from};
    };
    for (std::size_t i = 0; i < skins; ++i) {
        const SkinDescription& skin = composite.skins[i];
        const Rect area = band(faces[i], faces[i + 1]);
        if (area.width <= 0.0 || area.height <= 0.0) {
            continue;
        }
        if (skin.material) {
            DrawCut(*skin.material, area, view, options.findTexture, out);
        } else {
            out.Add(RectPolygon(area, kWhite, std::nullopt));
        }
        const PenStyle end = PenOf(skin.endFacePen);
        // The cut ends are at most one pixel wide: pen 1 is 2.0 wide as a face line but 1.0 here.
        const Stroke endStroke{end.colour, std::min(end.width, 1.0)};
        if (wall) {
            out.Add(Line{{area.left, area.top}, {area.Right(), area.top}, endStroke});
            out.Add(Line{{area.left, area.Bottom()}, {area.Right(), area.Bottom()}, endStroke});
        } else {
            out.Add(Line{{area.left, area.top}, {area.left, area.Bottom()}, endStroke});
            out.Add(Line{{area.Right(), area.top}, {area.Right(), area.Bottom()}, endStroke});
        }
    }
    // Needs its own pass after the bands, because the next skin's band would otherwise cover half
    // of the line on their common face.
    for (std::size_t j = 0; j < faces.size(); ++j) {
        const PenStyle pen =
            PenOf(j < composite.faceLinePens.size() ? composite.faceLinePens[j] : 1);
        const Stroke stroke{pen.colour, pen.width};
        const double at = faces[j];
        out.Add(wall ? Line{{at, room.top}, {at, room.Bottom()}, stroke}
                     : Line{{room.left, at}, {room.Right(), at}, stroke});
    }

    // The core: a heavy bracket over its skins, named.
    const Stroke coreStroke{{200, 30, 30}, 2.0};
    for (std::size_t i = 0; i < skins; ++i) {
        if (!composite.skins[i].core || faces[i + 1] <= faces[i]) {
            continue;
        }
        std::size_t last = i;
        // Adjacent core skins share one bracket: if skins 1 and 2 are core, last becomes 2 and the
        // bracket runs from faces[1] to faces[3].
        while (last + 1 < skins && composite.skins[last + 1].core) {
            ++last;
        }
        const double from = faces[i];
        const double to = faces[last + 1];
        // The bracket's back lies outside the bands, within the room kept free before the section.
        const double mark = (wall ? room.top : room.left) - markRoom * 0.45;
        const double inner = wall ? room.top : room.left;
        if (wall) {
            out.Add(Polyline{{{from, inner}, {from, mark}, {to, mark}, {to, inner}}, coreStroke});
            // The name needs a bracket wider than itself; a slab's bracket has no name.
            if (TextWidth("core", dimensionSize) < to - from) {
                out.Add(Text{{(from + to) / 2.0, mark - 2.0},
                             "core",
                             dimensionSize,
                             coreStroke.colour,
                             TextAnchor::Middle,
                             true});
            }
        } else {
            out.Add(Polyline{{{inner, from}, {mark, from}, {mark, to}, {inner, to}}, coreStroke});
        }
        // The loop's own increment then goes on behind this group, so its other skins get no
        // second bracket.
        i = last;
    }

    // Each skin's thickness in a chain, then the total.
    const double chainAt = (wall ? room.Bottom() : room.Right()) + dimensionSize * 1.8;
    // The total lies further out than the chain. At size 10 a wall has them 18 and 40 pixels below
    // the section, within the 46 kept free; a slab has them 18 and 63 pixels to its right, within
    // 90.
    const double totalAt = chainAt + (wall ? dimensionSize * 2.2 : dimensionSize * 4.5);
    const Stroke extension{kDimension, 0.5};
    for (const double face : {faces.front(), faces.back()}) {
        out.Add(wall ? Line{{face, room.Bottom()}, {face, totalAt + 3.0}, extension}
                     : Line{{room.Right(), face}, {totalAt + 3.0, face}, extension});
    }
    // Swaps the coordinates for a slab, so that the dimensions below are written once for both
    // layouts.
    const auto place = [&](double at, double face) {
        return wall ? Point{face, at} : Point{at, face};
    };
    // For a single skin the chain would only repeat the total.
    if (skins > 1) {
        for (std::size_t i = 0; i < skins; ++i) {
            if (faces[i + 1] <= faces[i]) {
                continue;
            }
            const std::string text = Millimetres(UsableThickness(composite.skins[i]));
            // A wall's text runs along the measured stretch and must be shorter than it: 115 at
            // size 10 needs 16.5 pixels. A slab's stands beside the line, so the skin only has to
            // be as high as the text, which the call below checks.
            const bool fits = !wall || TextWidth(text, dimensionSize) < faces[i + 1] - faces[i];
            AddDimension(place(chainAt, faces[i]), place(chainAt, faces[i + 1]), text,
                         dimensionSize, fits && (wall || faces[i + 1] - faces[i] >= dimensionSize),
                         out);
        }
    }
    AddDimension(place(totalAt, faces.front()), place(totalAt, faces.back()),
                 Millimetres(total) + " mm", dimensionSize, true, out);
}

}  // namespace

// Rounds to tenths of a millimetre and writes the decimal only when it is not zero: 0.24 gives
// 240, 0.0125 gives 12.5 and 0.00004 gives 0.
std::string Millimetres(double metres) {
    const double millimetres = std::round(metres * 10000.0) / 10.0;
    char text[48];
    if (millimetres == std::floor(millimetres)) {
        std::snprintf(text, sizeof text, "%.0f", millimetres);
    } else {
        std::snprintf(text, sizeof text, "%.1f", millimetres);
    }
    return text;
}

DisplayList RenderPreview(const AttributeDescription& attribute, const PreviewOptions& options) {
    // Both limits are allowed sizes. A side outside them throws std::invalid_argument before
    // anything is drawn.
    const auto within = [](int side) { return side >= kSmallestSide && side <= kLargestSide; };
    if (!within(options.size.width) || !within(options.size.height)) {
        throw std::invalid_argument("a preview is " + std::to_string(kSmallestSide) + " to " +
                                    std::to_string(kLargestSide) + " pixels a side");
    }
    DisplayList out;
    out.width = options.size.width;
    out.height = options.size.height;
    std::visit(
        [&](const auto& described) {
            using T = std::decay_t<decltype(described)>;
            // The choice is made at compile time, since each drawing function accepts just its own
            // description type.
            if constexpr (std::is_same_v<T, FillDescription>) {
                DrawFillPreview(described, options, out);
            } else if constexpr (std::is_same_v<T, SurfaceDescription>) {
                DrawSurfacePreview(described, options, out);
            } else if constexpr (std::is_same_v<T, BuildingMaterialDescription>) {
                DrawBuildingMaterialPreview(described, options, out);
            } else {
                // Takes whatever alternative is left, which has to be a CompositeDescription; a
                // further alternative needs a branch of its own above.
                DrawSectionPreview(described, options, out);
            }
        },
        attribute);
    return out;
}

}  // namespace brenk::preview
