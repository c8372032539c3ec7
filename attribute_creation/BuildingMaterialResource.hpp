#pragma once

#include "attribute_creation/AttributeAPIResource.hpp"
#include "attributes/BuildingMaterialAttribute.hpp"

namespace valkor::ac::interop {

// A building material, its cut fill and then its cut surface material imported first. The
// identifier, manufacturer, description, embodied energy and carbon and the two flags are not
// transferred.
class BuildingMaterialResource
    : public AttributeAPIResource<BuildingMaterialAttribute, API_BuildingMaterialType,
                                  platform::AttributeType::BuildingMaterial> {
public:
    void FillFromModel(Model2APIImporterContext& context) override;
};

}  // namespace valkor::ac::interop
