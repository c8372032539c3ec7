#include "report/Blocks.hpp"

namespace brenk::report {

std::string AttributePreviewSvg(const valkor::ac::Attribute& /*attribute*/,
                                const valkor::ac::AttributeDatabase& /*attributes*/) {
    return {};
}

StructureFigures UsageFigures(const ProductVariation& /*variation*/, int /*usage*/,
                              const valkor::ac::AttributeDatabase& /*attributes*/) {
    return {};
}

}  // namespace brenk::report
