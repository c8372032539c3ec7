#pragma once

#include <string>
#include <vector>

#include "figures/CatalogueFigures.hpp"

namespace valkor::ac {
class Attribute;
class AttributeDatabase;
}  // namespace valkor::ac

namespace brenk {
class ProductVariation;
}  // namespace brenk

namespace brenk::report {

// One figure, its label and its value as shown (UTF-8, not yet escaped).
struct Figure {
    std::string label;
    std::string value;
};

// The figures of the structure a usage builds, as the report shows them.
struct StructureFigures {
    std::string structure;  // what the figures are of, as shown
    std::vector<Figure> layers;
    std::vector<Figure> figures;
    std::vector<std::string> missing;
};

// The side of an attribute's preview picture, in pixels.
inline constexpr int kPreviewSide = 192;

// The report's two building blocks over one loaded attribute database, which must outlive it:
// the picture of an attribute and the figures of the structure a usage builds, each computed
// once and kept. Safe to call from several threads.
class Blocks {
public:
    explicit Blocks(const valkor::ac::AttributeDatabase& attributes);

    // The attribute's preview as a whole SVG document, or empty when there is none to draw.
    // Never throws for what the attribute holds.
    std::string PreviewSvg(const valkor::ac::Attribute& attribute);

    // The figures of the structure the usage (usage_kind) builds for the variation; empty
    // figures for a usage that builds none.
    StructureFigures UsageFigures(const ProductVariation& variation, int usage);

private:
    figures::CatalogueFigures figures;
};

}  // namespace brenk::report
