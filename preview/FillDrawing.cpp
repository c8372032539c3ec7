/*
 * Turns a fill's description into display list items for one rectangle. DrawFill checks the area
 * and scale, then branches by kind. Vector and symbol patterns are worked out in world metres: the
 * rectangle's corners are taken back to the world and projected on the pattern's axes to find the
 * lines or tiles that may touch it, and each piece is clipped in pixels by ClipLine. These
 * patterns hang on the world's origin, not on the rectangle, so neighbouring areas drawn with one
 * View join up. The number of pieces is estimated before drawing, so that a dense pattern becomes
 * a tone and not a huge list.
 */
#include "preview/FillDrawing.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

namespace brenk::preview {

namespace {

// More line pieces than this in one fill make a grey tone on any picture a preview has.
constexpr double kMostPieces = 60000.0;
// Lines or repeats closer than this many pixels merge into a tone.
constexpr double kFinestPixels = 1.0;

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;

// Unit vector at an angle counted anticlockwise from the world's x axis, y being upwards; 90 gives
// (0, 1) up to rounding.
Vector2 Direction(double degrees) {
    const double radians = degrees * kRadiansPerDegree;
    return {std::cos(radians), std::sin(radians)};
}

// Rotates about the origin, anticlockwise in the world: (1, 0) turned by 90 degrees becomes (0, 1)
// up to rounding.
Vector2 Turned(Vector2 v, double degrees) {
    const Vector2 d = Direction(degrees);
    return {v.x * d.x - v.y * d.y, v.x * d.y + v.y * d.x};
}

Vector2 Plus(Vector2 a, Vector2 b) {
    return {a.x + b.x, a.y + b.y};
}

Vector2 Times(Vector2 v, double factor) {
    return {v.x * factor, v.y * factor};
}

double Dot(Vector2 a, Vector2 b) {
    return a.x * b.x + a.y * b.y;
}

bool Finite(double value) {
    return std::isfinite(value);
}

// All four corners are needed, because under a turned pattern any of them can be the outermost
// along an axis.
std::array<Vector2, 4> WorldCorners(const Rect& area, const View& view) {
    return {view.ToWorld({area.left, area.top}), view.ToWorld({area.Right(), area.top}),
            view.ToWorld({area.Right(), area.Bottom()}), view.ToWorld({area.left, area.Bottom()})};
}

// The least and greatest of dot(corner - from, axis) over the area's corners.
std::pair<double, double> Span(const std::array<Vector2, 4>& corners, Vector2 from, Vector2 axis) {
    // Starts from an empty range, so that the first corner sets both ends.
    double low = INFINITY;
    double high = -INFINITY;
    for (const Vector2& corner : corners) {
        const double along = Dot({corner.x - from.x, corner.y - from.y}, axis);
        low = std::min(low, along);
        high = std::max(high, along);
    }
    return {low, high};
}

// Fills the whole rectangle with the colour as given; it is not lightened by how dense the pattern
// was.
void AddTone(const Rect& area, Colour colour, DisplayList& out) {
    out.Add(Polygon{{{area.left, area.top},
                     {area.Right(), area.top},
                     {area.Right(), area.Bottom()},
                     {area.left, area.Bottom()}},
                    colour,
                    std::nullopt});
}

// Takes world points and converts them before clipping, since the area is in pixels. The clipped
// line keeps the ink, and a piece wholly outside adds nothing.
void AddClipped(Vector2 from, Vector2 to, const View& view, const Rect& area, const Stroke& ink,
                DisplayList& out) {
    if (const std::optional<Line> inside =
            ClipLine(Line{view.ToPixel(from), view.ToPixel(to), ink}, area)) {
        out.Add(*inside);
    }
}

// The sum of a family's dashes and gaps, 0 when it is continuous, or nothing when its parts
// cannot be drawn.
std::optional<double> DashPeriod(const HatchFamily& family) {
    // Dashes and gaps are read in pairs; without a matching gap for each dash the family counts as
    // continuous.
    if (family.dashes.empty() || family.dashes.size() != family.gaps.size()) {
        return 0.0;
    }
    double period = 0.0;
    for (std::size_t i = 0; i < family.dashes.size(); ++i) {
        const double dash = family.dashes[i];
        const double gap = family.gaps[i];
        // One bad part rules out the whole family, as a negative length would move the position
        // backwards in DrawFamily. Zeros are allowed: a zero gap joins two dashes.
        if (!Finite(dash) || !Finite(gap) || dash < 0.0 || gap < 0.0) {
            return std::nullopt;
        }
        period += dash + gap;
    }
    // Parts that are all zero add up to 0 and so also mean a continuous line.
    return period;
}

// What DrawFamily needs for one family over one area, in world metres. Line k has its base point
// at origin + k * step. The default range from 0 to -1 is empty and stays so when tone is set.
struct FamilyPlan {
    Vector2 along;   // unit vector along the lines
    Vector2 across;  // unit vector across them
    Vector2 origin;
    Vector2 step;  // from one line's base point to the next one's
    long firstLine = 0;
    long lastLine = -1;
    double period = 0.0;  // 0: continuous
    bool tone = false;
};

// Finds which of the family's endless parallel lines can cross the area. Returns nothing for a
// family that cannot be drawn, else either a range of lines or the request for a tone.
std::optional<FamilyPlan> PlanFamily(const HatchFamily& family, double fillAngle,
                                     const std::array<Vector2, 4>& corners, double scale) {
    const std::optional<double> period = DashPeriod(family);
    if (!period || !Finite(family.spacing) || family.spacing == 0.0 || !Finite(family.shift) ||
        !Finite(family.angle) || !Finite(family.origin.x) || !Finite(family.origin.y)) {
        return std::nullopt;
    }
    FamilyPlan plan;
    const double angle = fillAngle + family.angle;
    plan.along = Direction(angle);
    plan.across = Direction(angle + 90.0);
    // The family's origin turns with the fill only; the family's own angle turns its lines but
    // does not move that origin.
    plan.origin = Turned(family.origin, fillAngle);
    // Each line lies one spacing across from the last and is also shifted along itself, which
    // staggers the dashes: a shift of half the period sets them like courses of bricks.
    plan.step = Plus(Times(plan.along, family.shift), Times(plan.across, family.spacing));
    // Dashes that repeat within less than a pixel cannot be told apart and become a continuous
    // line: at scale 100, a period of 0.005 m is half a pixel.
    plan.period = *period * scale < kFinestPixels ? 0.0 : *period;
    const auto [low, high] = Span(corners, plan.origin, plan.across);
    // Distance across divided by spacing gives line numbers. A negative spacing swaps the ends,
    // hence min and max: low 1, high 3 and spacing -0.5 give -2 and -6, so first is -6 and last is
    // -2.
    const double first = std::min(low / family.spacing, high / family.spacing);
    const double last = std::max(low / family.spacing, high / family.spacing);
    const double lines = last - first + 1.0;
    const auto [alongLow, alongHigh] = Span(corners, plan.origin, plan.along);
    // Estimates the dashes on one line from the area's extent: 2 m with a period of 0.5 m and two
    // dashes give 2 / 0.5 * 2 + 1 = 9.
    const double piecesPerLine =
        plan.period > 0.0 ? (alongHigh - alongLow) / plan.period * family.dashes.size() + 1 : 1.0;
    // Tested before the line range is set, so that a tiny spacing cannot start a loop over
    // millions of lines.
    if (std::abs(family.spacing) * scale < kFinestPixels || lines * piecesPerLine > kMostPieces) {
        plan.tone = true;
        return plan;
    }
    // Rounds outwards, so that no line at the edge is lost; the clipping drops what lies beyond.
    plan.firstLine = static_cast<long>(std::floor(first));
    plan.lastLine = static_cast<long>(std::ceil(last));
    return plan;
}

// Draws each planned line over the stretch the area's corners cover along it. The plan's tone must
// be false, since a tone plan holds no lines.
void DrawFamily(const HatchFamily& family, const FamilyPlan& plan,
                const std::array<Vector2, 4>& corners, const Rect& area, const View& view,
                const Stroke& ink, DisplayList& out) {
    for (long k = plan.firstLine; k <= plan.lastLine; ++k) {
        const Vector2 base = Plus(plan.origin, Times(plan.step, static_cast<double>(k)));
        // Measured again for each line, because the shift moves the base point along the line.
        const auto [low, high] = Span(corners, base, plan.along);
        if (plan.period <= 0.0) {
            AddClipped(Plus(base, Times(plan.along, low)), Plus(base, Times(plan.along, high)),
                       view, area, ink, out);
            continue;
        }
        // Starts at a multiple of the period at or before low, so that the dashes keep their phase
        // from the base point whatever area is drawn. With period 0.5, low 1.3 starts at 1.0 and
        // low -0.2 at -0.5.
        for (double start = std::floor(low / plan.period) * plan.period; start < high;
             start += plan.period) {
            double at = start;
            for (std::size_t i = 0; i < family.dashes.size(); ++i) {
                const double from = std::max(at, low);
                const double to = std::min(at + family.dashes[i], high);
                // False for a zero dash and for one that lies wholly before low or after high.
                if (to > from) {
                    AddClipped(Plus(base, Times(plan.along, from)),
                               Plus(base, Times(plan.along, to)), view, area, ink, out);
                }
                at += family.dashes[i] + family.gaps[i];
            }
        }
    }
}

void DrawVector(const FillDescription& fill, const Rect& area, const View& view, const Stroke& ink,
                DisplayList& out) {
    const std::array<Vector2, 4> corners = WorldCorners(area, view);
    for (const HatchFamily& family : fill.families) {
        const std::optional<FamilyPlan> plan = PlanFamily(family, fill.angle, corners, view.scale);
        // A family that cannot be drawn is left out without stopping the others.
        if (!plan) {
            continue;
        }
        // The tone covers the area in the same ink that later families would use, so they could
        // not be seen and the loop ends here.
        if (plan->tone) {
            AddTone(area, ink.colour, out);
            return;
        }
        DrawFamily(family, *plan, corners, area, view, ink, out);
    }
}

bool FiniteSegment(const MotifSegment& segment) {
    return Finite(segment.begin.x) && Finite(segment.begin.y) && Finite(segment.end.x) &&
           Finite(segment.end.y);
}

// Repeats the motif on a grid of sx by sy metres, turned with the fill. An empty motif, an
// unusable spacing or angle, or one segment that is not finite means that nothing is drawn.
void DrawSymbol(const FillDescription& fill, const Rect& area, const View& view, const Stroke& ink,
                DisplayList& out) {
    const double sx = fill.spacingX;
    const double sy = fill.spacingY;
    if (!Finite(sx) || !Finite(sy) || sx <= 0.0 || sy <= 0.0 || !Finite(fill.angle) ||
        fill.motif.empty() || !std::all_of(fill.motif.begin(), fill.motif.end(), FiniteSegment)) {
        return;
    }
    const Vector2 ex = Direction(fill.angle);
    const Vector2 ey = Direction(fill.angle + 90.0);
    // The motif's reach in tiles, so that a motif passing its tile is drawn where it enters.
    double uLow = 0.0;
    double uHigh = 0.0;
    double vLow = 0.0;
    double vHigh = 0.0;
    // Because the ranges start at 0, they include the tile's own origin even if the motif lies to
    // one side of it.
    for (const MotifSegment& segment : fill.motif) {
        for (const Vector2& p : {segment.begin, segment.end}) {
            uLow = std::min(uLow, p.x / sx);
            uHigh = std::max(uHigh, p.x / sx);
            vLow = std::min(vLow, p.y / sy);
            vHigh = std::max(vHigh, p.y / sy);
        }
    }
    const std::array<Vector2, 4> corners = WorldCorners(area, view);
    const auto [xLow, xHigh] = Span(corners, {0.0, 0.0}, ex);
    const auto [yLow, yHigh] = Span(corners, {0.0, 0.0}, ey);
    // Tile i reaches from i + uLow to i + uHigh, in units of sx, so it can only touch the area
    // between these bounds. If the area runs from 2.0 to 5.0 and the motif from 0 to 1.5, the
    // range is floor(0.5) = 0 to 5.
    const double firstI = std::floor(xLow / sx - uHigh);
    const double lastI = std::ceil(xHigh / sx - uLow);
    const double firstJ = std::floor(yLow / sy - vHigh);
    const double lastJ = std::ceil(yHigh / sy - vLow);
    // Multiplied as doubles, since columns times rows times segments could overflow an integer.
    const double pieces =
        (lastI - firstI + 1.0) * (lastJ - firstJ + 1.0) * static_cast<double>(fill.motif.size());
    if (std::min(sx, sy) * view.scale < kFinestPixels || pieces > kMostPieces) {
        AddTone(area, ink.colour, out);
        return;
    }
    for (double j = firstJ; j <= lastJ; ++j) {
        for (double i = firstI; i <= lastI; ++i) {
            const Vector2 tile = Plus(Times(ex, i * sx), Times(ey, j * sy));
            for (const MotifSegment& segment : fill.motif) {
                // The segments turn by the same angle as the grid, which keeps the motif in place
                // within its tile.
                AddClipped(Plus(tile, Turned(segment.begin, fill.angle)),
                           Plus(tile, Turned(segment.end, fill.angle)), view, area, ink, out);
            }
        }
    }
}

// Adds one tiled Image when the file is found, else a grey box with a cross and two labels, so
// that a missing picture does not look like an empty fill.
void DrawImage(const FillDescription& fill, const Rect& area, const View& view,
               const TextureFinder& findTexture, DisplayList& out) {
    // Calling an empty std::function would throw, and an empty name has nothing to look up; both
    // lead to the placeholder.
    const std::optional<std::string> file =
        findTexture && !fill.textureName.empty() ? findTexture(fill.textureName) : std::nullopt;
    if (file) {
        // Turns metres into pixels: 0.5 m at scale 200 gives 100. An unusable size becomes the
        // area's width, for the tile's height too.
        const auto tile = [&](double size) {
            return Finite(size) && size > 0.0 ? size * view.scale : area.width;
        };
        out.Add(Image{{area.left, area.top},
                      area.width,
                      area.height,
                      *file,
                      tile(fill.textureWidth),
                      tile(fill.textureHeight)});
        return;
    }
    constexpr Colour kPlaceholder{228, 228, 228};
    constexpr Colour kMark{150, 150, 150};
    AddTone(area, kPlaceholder, out);
    const Stroke mark{kMark, 1.0};
    out.Add(Line{{area.left, area.top}, {area.Right(), area.Bottom()}, mark});
    out.Add(Line{{area.Right(), area.top}, {area.left, area.Bottom()}, mark});
    // The label grows with the area within limits: a width of 180 gives 10, while 90 would give 5
    // and is raised to 8.
    const double size = std::clamp(area.width / 18.0, 8.0, 14.0);
    const Point middle{area.left + area.width / 2.0, area.top + area.height / 2.0};
    out.Add(Text{{middle.x, middle.y - size * 0.3},
                 fill.textureName.empty() ? "(no texture)" : fill.textureName,
                 size,
                 {60, 60, 60},
                 TextAnchor::Middle,
                 true});
    out.Add(Text{{middle.x, middle.y + size * 1.1},
                 "texture not found",
                 size * 0.85,
                 {60, 60, 60},
                 TextAnchor::Middle,
                 false});
}

}  // namespace

// A point of the segment is from + t * (dx, dy), and an edge demands p * t <= q. With x from -10
// to 30, an area from 0 to 20 and y inside, the left edge gives enter = 10 / 40 = 0.25 and the
// right one leave = 30 / 40 = 0.75, which leaves x from 0 to 20.
std::optional<Line> ClipLine(const Line& line, const Rect& area) {
    // Liang and Barsky: the parameter range of the segment inside each of the four half-planes.
    const double dx = line.to.x - line.from.x;
    const double dy = line.to.y - line.from.y;
    double enter = 0.0;
    double leave = 1.0;
    const std::array<std::pair<double, double>, 4> edges = {{
        {-dx, line.from.x - area.left},
        {dx, area.Right() - line.from.x},
        {-dy, line.from.y - area.top},
        {dy, area.Bottom() - line.from.y},
    }};
    for (const auto& [p, q] : edges) {
        // Parallel to this edge, the segment is either wholly outside or not limited by it;
        // handling it here also avoids a division by zero.
        if (p == 0.0) {
            if (q < 0.0) {
                return std::nullopt;
            }
            continue;
        }
        const double t = q / p;
        // With p negative the segment moves into the half-plane as t grows, so the crossing is an
        // entry; otherwise it is an exit.
        if (p < 0.0) {
            enter = std::max(enter, t);
        } else {
            leave = std::min(leave, t);
        }
    }
    // Equality counts as outside, so a segment that merely touches a corner gives no line.
    if (enter >= leave) {
        return std::nullopt;
    }
    // The copy carries the stroke over; both ends are computed from the original line, not from
    // each other.
    Line inside = line;
    inside.from = {line.from.x + enter * dx, line.from.y + enter * dy};
    inside.to = {line.from.x + leave * dx, line.from.y + leave * dy};
    return inside;
}

// The longest usable length wins, so that the slowest part of the pattern sets the scale: spacings
// of 0.1 and 0.3 with a dash period of 0.5 give 0.5.
double RepeatLength(const FillDescription& fill) {
    const auto usable = [](double length) { return Finite(length) && length > 0.0; };
    double repeat = 0.0;
    switch (fill.kind) {
        case FillKind::Solid:
            break;
        case FillKind::Vector:
            for (const HatchFamily& family : fill.families) {
                // The sign only says to which side the lines are numbered, so the size alone
                // counts.
                const double spacing = std::abs(family.spacing);
                if (usable(spacing)) {
                    repeat = std::max(repeat, spacing);
                }
                if (const std::optional<double> period = DashPeriod(family);
                    period && usable(*period)) {
                    repeat = std::max(repeat, *period);
                }
            }
            break;
        case FillKind::Symbol:
            for (const double spacing : {fill.spacingX, fill.spacingY}) {
                if (usable(spacing)) {
                    repeat = std::max(repeat, spacing);
                }
            }
            break;
        case FillKind::Image:
            for (const double size : {fill.textureWidth, fill.textureHeight}) {
                if (usable(size)) {
                    repeat = std::max(repeat, size);
                }
            }
            break;
    }
    return repeat;
}

void DrawFill(const FillDescription& fill, const Rect& area, const View& view, const Stroke& ink,
              const TextureFinder& findTexture, DisplayList& out) {
    // ToWorld divides by the scale, so a scale of zero or one that is not finite must be stopped
    // before any helper runs.
    if (area.width <= 0.0 || area.height <= 0.0 || !Finite(view.scale) || view.scale <= 0.0) {
        return;
    }
    switch (fill.kind) {
        case FillKind::Solid:
            AddTone(area, ink.colour, out);
            break;
        case FillKind::Vector:
            DrawVector(fill, area, view, ink, out);
            break;
        case FillKind::Symbol:
            DrawSymbol(fill, area, view, ink, out);
            break;
        case FillKind::Image:
            DrawImage(fill, area, view, findTexture, out);
            break;
    }
}

}  // namespace brenk::preview
