#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "attributes/Attribute.hpp"
#include "attributes/FillAttribute.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"

namespace valkor::ac {

// A building material (public data members, see Attribute). References point into the same
// database and may be empty.
class BuildingMaterialAttribute : public Attribute,
                                  public SharedFromThisCaster<BuildingMaterialAttribute> {
public:
    using SharedFromThisCaster<BuildingMaterialAttribute>::shared_from_this;

    void Accept(AttributeVisitor& visitor) override;
    std::ostream& Print(std::ostream& stream) const override;

    // The manufacturer's identifier of the material; UTF-16, as are the next two.
    std::wstring id;
    std::wstring manufacturer;
    std::wstring description;
    std::int32_t connectionPriority = 0;
    std::shared_ptr<FillAttribute> cutFill;
    std::int16_t cutFillPen = 0;
    std::int16_t cutFillBackgroundPen = 0;
    std::shared_ptr<SurfaceMaterialAttribute> cutMaterial;
    // The loader always stores 0.
    std::int32_t cutFillOrientation = 0;
    double thermalConductivity = 0.0;
    double density = 0.0;
    double heatCapacity = 0.0;
    double embodiedEnergy = 0.0;
    double embodiedCarbon = 0.0;
    bool showUncutLines = false;
    bool collisionDetection = false;
};

}  // namespace valkor::ac
