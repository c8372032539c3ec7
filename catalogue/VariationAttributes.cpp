// The variation operations that need the attribute model; kept apart so that the rest of the
// catalogue reads without it.
#include <ostream>
#include <utility>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductDB.hpp"
#include "catalogue/ProductVariation.hpp"
#include "support/TextConversion.hpp"

namespace brenk {

namespace {

template <class T>
void CollectNamed(const std::wstring& name, const std::shared_ptr<T>& found,
                  std::vector<std::shared_ptr<valkor::ac::Attribute>>& collected,
                  std::ostream& missingNames) {
    if (name.empty()) {
        return;
    }
    if (found) {
        collected.push_back(found);
    } else {
        missingNames << "Attribute was not found in xml: " << valkor::ToUtf8(name) << std::endl;
    }
}

}  // namespace

void ProductVariation::CollectAttributes(
    valkor::ac::AttributeDatabase& attributes,
    std::vector<std::shared_ptr<valkor::ac::Attribute>>& collected) const {
    CollectAttributes(std::as_const(attributes), collected, attributes.ErrorStream());
}

void ProductVariation::CollectAttributes(
    const valkor::ac::AttributeDatabase& attributes,
    std::vector<std::shared_ptr<valkor::ac::Attribute>>& collected,
    std::ostream& missingNames) const {
    const AttributeIds& ids = attributeIds;
    CollectNamed(ids.fill2D, attributes.FindFill(ids.fill2D), collected, missingNames);
    CollectNamed(ids.imageFill2D, attributes.FindFill(ids.imageFill2D), collected, missingNames);
    CollectNamed(ids.surfaceMaterial, attributes.FindSurfaceMaterial(ids.surfaceMaterial),
                 collected, missingNames);
    CollectNamed(ids.buildingMaterial, attributes.FindBuildingMaterial(ids.buildingMaterial),
                 collected, missingNames);
    for (const std::wstring& composite : ids.composites) {
        CollectNamed(composite, attributes.FindComposite(composite), collected, missingNames);
    }
}

void ProductVariation::BindSurfaceMaterialFill(valkor::ac::AttributeDatabase& attributes,
                                               std::ostream& errors) const {
    const auto material = attributes.FindSurfaceMaterial(attributeIds.surfaceMaterial);
    if (!material) {
        return;
    }
    if (auto fill = attributes.FindFill(attributeIds.fill2D)) {
        material->fill = std::move(fill);
    } else {
        errors << "No 2D_fill entry for Surface material "
               << valkor::ToUtf8(attributeIds.surfaceMaterial) << std::endl;
    }
}

void ProductDB::BindSurfaceMaterialFills(valkor::ac::AttributeDatabase& attributes,
                                         std::ostream& errors) const {
    for (const auto& variation : variations) {
        variation->BindSurfaceMaterialFill(attributes, errors);
    }
}

}  // namespace brenk
