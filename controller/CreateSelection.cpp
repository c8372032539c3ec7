/*
 * Carries out one create as a fixed sequence: import the attributes, let the usage drive the
 * applier, then copy the applier's new text to the report. Both public overloads run through one
 * template and differ just in the import lambda they hand it, so the order is kept in one place.
 */
#include "controller/CreateSelection.hpp"

#include <cstddef>
#include <string>

#include "attribute_creation/VariationImport.hpp"
#include "catalogue/VariationUsage.hpp"
#include "element_defaults/ApplyVariationUsage.hpp"

namespace brenk {

namespace {

// Hands the applier this create's sink, and its own back however the create ends.
class SinkFor {
public:
    // The applier's present sink is saved before the body replaces it; with null `problems` the
    // applier keeps reporting to its own.
    SinkFor(ApplyVariationUsage& applier, valkor::CreateProblemSink* problems)
        : applier(applier), own(applier.ProblemSink()) {
        if (problems != nullptr) {
            applier.SetProblemSink(problems);
        }
    }
    ~SinkFor() { applier.SetProblemSink(own); }
    SinkFor(const SinkFor&) = delete;
    SinkFor& operator=(const SinkFor&) = delete;

private:
    ApplyVariationUsage& applier;
    valkor::CreateProblemSink* own;
};

template <class ImportAttributes>
void Create(const ProductVariation& variation, const VariationUsage& usage, int symbol2DMode,
            ImportAttributes importAttributes, ApplyVariationUsage& applier, std::ostream& report,
            valkor::CreateProblemSink* problems) {
    // The applier's stream keeps what earlier creates wrote.
    const std::size_t reported = applier.ErrorText().size();
    // This has to come first, because the applier looks attributes up in the project by name and
    // finds new ones only once they are imported. If it throws, the applier and its sink are still
    // untouched.
    importAttributes();
    {
        // The inner scope gives the applier its own sink back before the report is written, and
        // also when Accept throws.
        const SinkFor sink(applier, problems);
        usage.Accept(applier, variation, symbol2DMode);
    }
    // With 120 characters in the stream beforehand and 40 added by this create, just the last 40
    // are copied.
    report << applier.ErrorText().substr(reported);
}

}  // namespace

void CreateSelection(const ProductVariation& variation, const VariationUsage& usage,
                     int symbol2DMode, valkor::ac::AttributeDatabase& attributes,
                     ApplyVariationUsage& applier, std::ostream& report,
                     valkor::CreateProblemSink* problems) {
    Create(
        variation, usage, symbol2DMode,
        [&] { ImportVariationAttributes(variation, attributes, report, problems); }, applier,
        report, problems);
}

void CreateSelection(const ProductVariation& variation, const VariationUsage& usage,
                     int symbol2DMode, const valkor::ac::AttributeDatabase& attributes,
                     std::ostream& missingNames, ApplyVariationUsage& applier, std::ostream& report,
                     valkor::CreateProblemSink* problems) {
    Create(
        variation, usage, symbol2DMode,
        [&] { ImportVariationAttributes(variation, attributes, report, missingNames, problems); },
        applier, report, problems);
}

}  // namespace brenk
