#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "preview/DisplayList.hpp"

// An attribute as the renderer takes it, whatever its source (the catalogue's model, the
// project's records). Lengths in metres, angles in degrees anticlockwise from the x axis, as the
// attribute file gives them.
namespace brenk::preview {

struct Vector2 {
    double x = 0.0;
    double y = 0.0;
};

// One family of parallel hatch lines: line k runs through origin + k × (shift along the line +
// spacing across it), dashed from that point on by dash, gap, dash, gap, … repeating, or
// continuous without dashes.
struct HatchFamily {
    double angle = 0.0;
    double spacing = 0.0;
    double shift = 0.0;
    Vector2 origin;
    std::vector<double> dashes;
    // As many as dashes, the i-th following the i-th dash; a family whose counts differ is
    // drawn continuous.
    std::vector<double> gaps;
};

struct MotifSegment {
    Vector2 begin;
    Vector2 end;
};

enum class FillKind { Solid, Vector, Symbol, Image };

struct FillDescription {
    std::string name;  // UTF-8
    FillKind kind = FillKind::Solid;
    // The whole pattern turned about the origin.
    double angle = 0.0;
    // Symbol fills: the motif repeats every spacingX along x and spacingY along y.
    double spacingX = 0.0;
    double spacingY = 0.0;
    std::vector<HatchFamily> families;
    std::vector<MotifSegment> motif;
    // Image fills: the texture's name (no extension) and the size of one tile.
    std::string textureName;
    double textureWidth = 0.0;
    double textureHeight = 0.0;
};

struct SurfaceDescription {
    std::string name;
    Colour colour;
    std::optional<FillDescription> fill;
    int fillPen = 0;
};

struct BuildingMaterialDescription {
    std::string name;
    // Empty: the background alone.
    std::optional<FillDescription> cutFill;
    int cutFillPen = 0;
    int backgroundPen = 0;
};

struct SkinDescription {
    // Empty when the skin names no building material.
    std::optional<BuildingMaterialDescription> material;
    double thickness = 0.0;
    bool core = false;
    bool finish = false;
    int endFacePen = 0;
};

// How a structure's section lies: a wall's skins side by side, a slab's or roof's one above the
// other, the first at the top.
enum class SectionLayout { Wall, Slab };

struct CompositeDescription {
    std::string name;
    std::vector<SkinDescription> skins;
    // The skin face lines' pens: normally one more than skins, the first before the first skin.
    std::vector<int> faceLinePens;
    SectionLayout layout = SectionLayout::Wall;
    // One building material in the thickness a tool is given, rather than a composite.
    bool basic = false;
};

using AttributeDescription = std::variant<FillDescription, SurfaceDescription,
                                          BuildingMaterialDescription, CompositeDescription>;

}  // namespace brenk::preview
