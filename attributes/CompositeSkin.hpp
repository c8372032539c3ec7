#pragma once

#include <cstdint>
#include <memory>

namespace valkor::ac {

class BuildingMaterialAttribute;

// One layer of a composite structure.
struct CompositeSkin {
    // An attribute of the same database; may be empty.
    std::shared_ptr<BuildingMaterialAttribute> buildingMaterial;
    double thickness = 0.0;
    std::int32_t endFacePen = 0;
    // 2 core skin, 32 finish skin, 0 neither.
    std::int32_t flags = 0;

    friend bool operator==(const CompositeSkin&, const CompositeSkin&) = default;
};

}  // namespace valkor::ac
