#pragma once

#include <functional>
#include <optional>
#include <string>

#include "preview/AttributeDescription.hpp"
#include "preview/DisplayList.hpp"

namespace brenk::preview {

// An axis-aligned rectangle in pixels.
struct Rect {
    double left = 0.0;
    double top = 0.0;
    double width = 0.0;
    double height = 0.0;

    double Right() const { return left + width; }
    double Bottom() const { return top + height; }
};

// Where the world's metres lie in the picture: the pixel of the world's origin and the pixels
// per metre; the world's y runs upwards, the picture's downwards.
struct View {
    Point origin;
    double scale = 1.0;

    Point ToPixel(Vector2 world) const {
        return {origin.x + world.x * scale, origin.y - world.y * scale};
    }
    Vector2 ToWorld(Point pixel) const {
        return {(pixel.x - origin.x) / scale, (origin.y - pixel.y) / scale};
    }
};

// The path of a texture's picture file (UTF-8) by its name, or nothing when there is none.
using TextureFinder = std::function<std::optional<std::string>(const std::string& textureName)>;

// Draws `fill` over `area` in the colour and width of `ink`: each hatch family's lines and
// dashes, the motif at every repeat, a solid tone, or the texture tiled at its size (when
// `findTexture` finds it; otherwise a placeholder labelled with the texture's name). Everything
// is clipped to `area`. A pattern finer than a pixel, or with more lines than a picture can
// show, is drawn as a solid tone; a family without a usable spacing, or with a dash or gap that
// is negative or not finite, draws nothing.
void DrawFill(const FillDescription& fill, const Rect& area, const View& view, const Stroke& ink,
              const TextureFinder& findTexture, DisplayList& out);

// The length, in metres, over which the fill's pattern repeats at least once in each direction
// (the largest spacing, dash period or tile), for choosing a scale that shows a few repeats; 0
// for a solid fill or one with no usable repeat.
double RepeatLength(const FillDescription& fill);

// The segment's part inside `area`, or nothing when none of it lies there.
std::optional<Line> ClipLine(const Line& line, const Rect& area);

}  // namespace brenk::preview
