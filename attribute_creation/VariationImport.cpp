/*
 * Collects the attributes a product variation names and imports them into the open project one by
 * one, through a context that lives for a single call. All the public functions end in the local
 * Import. They differ in where missing names are reported and in whether project GUIDs are written
 * into the model.
 */
#include "attribute_creation/VariationImport.hpp"

#include <memory>
#include <utility>
#include <vector>

#include "attribute_creation/Model2APIImporterContext.hpp"
#include "attribute_creation/Model2APIVisitor.hpp"
#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductVariation.hpp"

namespace brenk {

namespace {

namespace interop = valkor::ac::interop;

// The collected pointers lead to mutable attributes, so a const database alone would not keep
// parallel creates from writing GUIDs into the same objects; this configuration does.
class ReadOnlyModel : public interop::Model2APIImporterContext::ImportConfiguration {
public:
    bool WritesGuidsToModel() const override { return false; }
};

void Import(const std::vector<std::shared_ptr<valkor::ac::Attribute>>& collected,
            std::ostream& errors, valkor::CreateProblemSink* problems,
            std::unique_ptr<interop::Model2APIImporterContext::ImportConfiguration> configuration) {
    interop::Model2APIImporterContext context(errors, std::move(configuration));
    context.SetProblemSink(problems);
    // The visitor needs the context's address, so the context is built first and takes ownership
    // of the visitor afterwards.
    context.SetVisitor(std::make_unique<interop::detail::Model2APIVisitor>(&context));
    for (const auto& attribute : collected) {
        context.Import(attribute);
    }
}

}  // namespace

void ImportVariationAttributes(const ProductVariation& variation,
                               valkor::ac::AttributeDatabase& attributes, std::ostream& errors,
                               valkor::CreateProblemSink* problems) {
    std::vector<std::shared_ptr<valkor::ac::Attribute>> collected;
    variation.CollectAttributes(attributes, collected);
    // The empty configuration, in contrast to ReadOnlyModel, leaves the writing of GUIDs to the
    // model switched on.
    Import(collected, errors, problems, {});
}

void ImportVariationAttributes(const ProductVariation& variation,
                               const valkor::ac::AttributeDatabase& attributes,
                               std::ostream& errors, std::ostream& missingNames,
                               valkor::CreateProblemSink* problems) {
    std::vector<std::shared_ptr<valkor::ac::Attribute>> collected;
    variation.CollectAttributes(attributes, collected, missingNames);
    ImportCollectedAttributes(collected, errors, problems);
}

void ImportCollectedAttributes(const std::vector<std::shared_ptr<valkor::ac::Attribute>>& collected,
                               std::ostream& errors, valkor::CreateProblemSink* problems) {
    Import(collected, errors, problems, std::make_unique<ReadOnlyModel>());
}

}  // namespace brenk
