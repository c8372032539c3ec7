#pragma once

#include <memory>
#include <stdexcept>
#include <type_traits>

#include "attribute_creation/AttributeAPIResourceBase.hpp"

namespace valkor::ac::interop {

// The resource of one model class: `Model` becomes the host record `HostRecord` of the host
// attribute type `typeCode`, which the constructor writes into the header.
template <class Model, class HostRecord, platform::AttributeType typeCode>
class AttributeAPIResource : public AttributeAPIResourceBase {
public:
    AttributeAPIResource() { Record().header.type = typeCode; }

    void SetModel(const std::shared_ptr<Attribute>& attribute) override {
        model = dynamic_cast<const Model*>(attribute.get());
        if (model == nullptr) {
            throw std::invalid_argument("The attribute is not of the resource's kind");
        }
    }

    // Null until SetModel; the caller of SetModel keeps the attribute alive while the resource
    // is used.
    const Model* ModelAttribute() const { return model; }

    // The record's part of this kind.
    HostRecord& KindRecord() {
        API_AttributeRecord& record = Record();
        if constexpr (std::is_same_v<HostRecord, API_FilltypeType>) {
            return record.fill;
        } else if constexpr (std::is_same_v<HostRecord, API_MaterialType>) {
            return record.material;
        } else if constexpr (std::is_same_v<HostRecord, API_BuildingMaterialType>) {
            return record.buildingMaterial;
        } else {
            static_assert(std::is_same_v<HostRecord, API_CompWallType>);
            return record.composite;
        }
    }

private:
    const Model* model = nullptr;
};

}  // namespace valkor::ac::interop
