// The variation operations that need the attribute model; kept apart so that the rest of the
// catalogue reads without it.
#include <ostream>
#include <utility>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductDB.hpp"
#include "catalogue/ProductVariation.hpp"
#include "support/LoadProblem.hpp"
#include "support/TextConversion.hpp"

namespace brenk {

namespace {

// A start-up problem about one of the variation's resource names.
valkor::LoadProblem NameProblem(valkor::LoadProblemKind kind, const char* message,
                                const ProductVariation& variation, const char* field,
                                const std::wstring& name) {
    valkor::LoadProblem problem;
    problem.kind = kind;
    problem.ids = {valkor::ToUtf8(variation.id), valkor::ToUtf8(name)};
    problem.line = message + problem.ids[1];
    problem.object = &variation;
    problem.field = field;
    return problem;
}

template <class T>
void CollectNamed(const ProductVariation& variation, const char* field, const std::wstring& name,
                  const std::shared_ptr<T>& found,
                  std::vector<std::shared_ptr<valkor::ac::Attribute>>& collected,
                  std::ostream& missingNames, valkor::LoadProblemSink* problems) {
    if (name.empty()) {
        return;
    }
    if (found) {
        collected.push_back(found);
    } else {
        valkor::ReportLoadProblem(
            missingNames, problems,
            NameProblem(valkor::LoadProblemKind::MissingAttribute,
                        "Attribute was not found in xml: ", variation, field, name));
    }
}

}  // namespace

void ProductVariation::CollectAttributes(
    valkor::ac::AttributeDatabase& attributes,
    std::vector<std::shared_ptr<valkor::ac::Attribute>>& collected,
    valkor::LoadProblemSink* problems) const {
    CollectAttributes(std::as_const(attributes), collected, attributes.ErrorStream(), problems);
}

void ProductVariation::CollectAttributes(
    const valkor::ac::AttributeDatabase& attributes,
    std::vector<std::shared_ptr<valkor::ac::Attribute>>& collected, std::ostream& missingNames,
    valkor::LoadProblemSink* problems) const {
    const AttributeIds& ids = attributeIds;
    CollectNamed(*this, "fill2d", ids.fill2D, attributes.FindFill(ids.fill2D), collected,
                 missingNames, problems);
    CollectNamed(*this, "bitmap2d", ids.imageFill2D, attributes.FindFill(ids.imageFill2D),
                 collected, missingNames, problems);
    CollectNamed(*this, "surfaceMaterial", ids.surfaceMaterial,
                 attributes.FindSurfaceMaterial(ids.surfaceMaterial), collected, missingNames,
                 problems);
    CollectNamed(*this, "buildingMaterial", ids.buildingMaterial,
                 attributes.FindBuildingMaterial(ids.buildingMaterial), collected, missingNames,
                 problems);
    for (const std::wstring& composite : ids.composites) {
        CollectNamed(*this, "composite", composite, attributes.FindComposite(composite), collected,
                     missingNames, problems);
    }
}

void ProductVariation::BindSurfaceMaterialFill(valkor::ac::AttributeDatabase& attributes,
                                               std::ostream& errors,
                                               valkor::LoadProblemSink* problems) const {
    const auto material = attributes.FindSurfaceMaterial(attributeIds.surfaceMaterial);
    if (!material) {
        return;
    }
    if (auto fill = attributes.FindFill(attributeIds.fill2D)) {
        material->fill = std::move(fill);
    } else {
        valkor::ReportLoadProblem(errors, problems,
                                  NameProblem(valkor::LoadProblemKind::UnboundSurfaceMaterial,
                                              "No 2D_fill entry for Surface material ", *this,
                                              "fill2d", attributeIds.surfaceMaterial));
    }
}

void ProductDB::BindSurfaceMaterialFills(valkor::ac::AttributeDatabase& attributes,
                                         std::ostream& errors,
                                         valkor::LoadProblemSink* problems) const {
    for (const auto& variation : variations) {
        variation->BindSurfaceMaterialFill(attributes, errors, problems);
    }
}

}  // namespace brenk
