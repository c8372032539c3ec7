#include "controller/CreateSelection.hpp"

#include <cstddef>
#include <string>

#include "attribute_creation/VariationImport.hpp"
#include "catalogue/VariationUsage.hpp"
#include "element_defaults/ApplyVariationUsage.hpp"

namespace brenk {

namespace {

template <class ImportAttributes>
void Create(const ProductVariation& variation, const VariationUsage& usage, int symbol2DMode,
            ImportAttributes importAttributes, ApplyVariationUsage& applier, std::ostream& report) {
    // The applier's stream keeps what earlier creates wrote.
    const std::size_t reported = applier.ErrorText().size();
    importAttributes();
    usage.Accept(applier, variation, symbol2DMode);
    report << applier.ErrorText().substr(reported);
}

}  // namespace

void CreateSelection(const ProductVariation& variation, const VariationUsage& usage,
                     int symbol2DMode, valkor::ac::AttributeDatabase& attributes,
                     ApplyVariationUsage& applier, std::ostream& report) {
    Create(
        variation, usage, symbol2DMode,
        [&] { ImportVariationAttributes(variation, attributes, report); }, applier, report);
}

void CreateSelection(const ProductVariation& variation, const VariationUsage& usage,
                     int symbol2DMode, const valkor::ac::AttributeDatabase& attributes,
                     std::ostream& missingNames, ApplyVariationUsage& applier,
                     std::ostream& report) {
    Create(
        variation, usage, symbol2DMode,
        [&] { ImportVariationAttributes(variation, attributes, report, missingNames); }, applier,
        report);
}

}  // namespace brenk
