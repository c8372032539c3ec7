#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

// What a preview draws, in the picture's own pixels (origin at the top left, y downwards), so
// that every back end only has to paint it.
namespace brenk::preview {

struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend bool operator==(const Colour&, const Colour&) = default;
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

struct Point {
    double x = 0.0;
    double y = 0.0;

    friend bool operator==(const Point&, const Point&) = default;
};

// A line's colour and width in pixels; butt ends.
struct Stroke {
    Colour colour;
    double width = 1.0;
};

struct Line {
    Point from;
    Point to;
    Stroke stroke;
};

struct Polyline {
    std::vector<Point> points;
    Stroke stroke;
};

// A closed region: filled, outlined or both.
struct Polygon {
    std::vector<Point> points;
    std::optional<Colour> fill;
    std::optional<Stroke> outline;
};

enum class TextAnchor { Start, Middle, End };

// One line of UTF-8 text; `at` is the start, middle or end of its baseline.
struct Text {
    Point at;
    std::string text;
    double size = 12.0;  // pixels
    Colour colour;
    TextAnchor anchor = TextAnchor::Start;
    bool bold = false;
};

// A picture file tiled over a rectangle from its top left corner, each tile `tileWidth` by
// `tileHeight` pixels, and clipped to the rectangle.
struct Image {
    Point topLeft;
    double width = 0.0;
    double height = 0.0;
    std::string file;  // UTF-8 path
    double tileWidth = 0.0;
    double tileHeight = 0.0;
};

using Item = std::variant<Line, Polyline, Polygon, Text, Image>;

// The items in painting order over a background.
struct DisplayList {
    double width = 0.0;
    double height = 0.0;
    Colour background = kWhite;
    std::vector<Item> items;

    template <class T>
    void Add(T item) {
        items.emplace_back(std::move(item));
    }
};

}  // namespace brenk::preview
