/*
 * Collects the attributes a variation names and imports them in that order through one shared
 * context, whose table keeps an attribute from being imported twice.
 */
#include "attribute_creation/VariationImport.hpp"

#include <memory>
#include <vector>

#include "attribute_creation/Model2APIImporterContext.hpp"
#include "attribute_creation/Model2APIVisitor.hpp"
#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductVariation.hpp"

namespace brenk {

void ImportVariationAttributes(const ProductVariation& variation,
                               valkor::ac::AttributeDatabase& attributes, std::ostream& errors) {
    namespace interop = valkor::ac::interop;
    std::vector<std::shared_ptr<valkor::ac::Attribute>> collected;
    variation.CollectAttributes(attributes, collected);

    interop::Model2APIImporterContext context(errors);
    // The visitor holds the address of this local context, so the context must stay where it is
    // until the loop ends.
    context.SetVisitor(std::make_unique<interop::detail::Model2APIVisitor>(&context));
    for (const auto& attribute : collected) {
        // The status is ignored, since an attribute already imported as a reference needs no more
        // work. An exception ends the loop.
        context.Import(attribute);
    }
}

}  // namespace brenk
