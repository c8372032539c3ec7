#pragma once

#include "attribute_creation/AttributeAPIResource.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"

namespace valkor::ac::interop {

// A surface material, its fill imported first. A texture name longer than the host's field
// rejects the resource (see Rejection) before the fill is imported.
class SurfaceMaterialResource
    : public AttributeAPIResource<SurfaceMaterialAttribute, API_MaterialType,
                                  platform::AttributeType::SurfaceMaterial> {
public:
    // Deletes the texture image the host may have attached during the create or overwrite call.
    ~SurfaceMaterialResource() override;

    void FillFromModel(Model2APIImporterContext& context) override;
};

}  // namespace valkor::ac::interop
