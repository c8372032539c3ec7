#pragma once

#include <string>
#include <vector>

namespace valkor::ac {
class Attribute;
class AttributeDatabase;
}  // namespace valkor::ac

namespace brenk {
class ProductVariation;
}  // namespace brenk

namespace brenk::report {

// The report's two building blocks, one function each: the picture of an attribute and the
// figures of the structure a usage builds. Both are called once per attribute or usage.

// The attribute's preview as a whole SVG document, or empty when there is none to draw. Never
// throws for what the attribute holds.
std::string AttributePreviewSvg(const valkor::ac::Attribute& attribute,
                                const valkor::ac::AttributeDatabase& attributes);

// One figure, its label and its value as shown (UTF-8, not yet escaped).
struct Figure {
    std::string label;
    std::string value;
};

// The figures of the structure the usage (usage_kind) builds for the variation: empty figures
// for a usage that builds none. `missing` says why a figure could not be told.
struct StructureFigures {
    std::string structure;  // what the figures are of, as shown
    std::vector<Figure> figures;
    std::vector<std::string> missing;
};
StructureFigures UsageFigures(const ProductVariation& variation, int usage,
                              const valkor::ac::AttributeDatabase& attributes);

}  // namespace brenk::report
