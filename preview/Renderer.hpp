#pragma once

#include <string>
#include <vector>

#include "preview/AttributeDescription.hpp"
#include "preview/DisplayList.hpp"
#include "preview/FillDrawing.hpp"

namespace brenk::preview {

struct PreviewSize {
    int width = 512;
    int height = 384;
};

// The smallest and largest picture a preview draws, in pixels a side.
inline constexpr int kSmallestSide = 64;
inline constexpr int kLargestSide = 4096;

struct PreviewOptions {
    PreviewSize size;
    // Lines shown beside the picture (a structure's figures), UTF-8; none leaves the picture the
    // whole width.
    std::vector<std::string> sideLines;
    // Where an image fill's texture is; none draws every image fill as a placeholder.
    TextureFinder findTexture;
    // The name and a note beneath the picture. Without them the drawing takes their room too,
    // and the picture shows nothing but the attribute's look, so that equal looks draw alike
    // (a page that names the attribute beside it).
    bool caption = true;
};

// The preview of one attribute: a fill over a framed square at a scale that shows a few
// repeats, a surface as a swatch in its colour with its fill in its fill pen, a building
// material's cut fill in its pen over its background pen, a structure as a section to scale
// (each skin its thickness wide, filled with its building material's cut fill, the skin face
// lines in their pens, the core skins marked above, each skin's and the total thickness
// dimensioned below), each with its name beneath. The same description and options give the same
// list. Throws std::invalid_argument for a size outside kSmallestSide to kLargestSide.
DisplayList RenderPreview(const AttributeDescription& attribute, const PreviewOptions& options);

// A thickness in metres as millimetres for a dimension: at most one decimal, none when whole
// ("335", "12.5").
std::string Millimetres(double metres);

}  // namespace brenk::preview
