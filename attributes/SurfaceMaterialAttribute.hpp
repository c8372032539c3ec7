#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "attributes/Attribute.hpp"
#include "attributes/ColorRGB.hpp"
#include "attributes/FillAttribute.hpp"

namespace valkor::ac {

// A surface (rendering material) (public data members, see Attribute).
class SurfaceMaterialAttribute : public Attribute,
                                 public SharedFromThisCaster<SurfaceMaterialAttribute> {
public:
    using SharedFromThisCaster<SurfaceMaterialAttribute>::shared_from_this;

    void Accept(AttributeVisitor& visitor) override;
    std::ostream& Print(std::ostream& stream) const override;

    // The host's material type code and parameters.
    std::int16_t materialType = 0;
    std::int16_t ambientReflection = 0;
    std::int16_t diffuseReflection = 0;
    std::int16_t specularReflection = 0;
    std::int16_t transparency = 0;
    std::int16_t shine = 0;
    std::int16_t transparencyAttenuation = 0;
    std::int16_t emissionAttenuation = 0;
    ColorRGB surfaceColor;
    ColorRGB specularColor;
    ColorRGB emissionColor;
    // The material's 2D fill, an attribute of the same database; may be empty. Replaceable: a
    // product variation may bind its own fill here.
    std::shared_ptr<FillAttribute> fill;
    // Pen index of the fill's colour.
    std::int16_t fillColor = 0;
    std::int16_t textureStatus = 0;
    double textureSizeX = 0.0;
    double textureSizeY = 0.0;
    double textureRotation = 0.0;
    // UTF-16.
    std::wstring textureName;
};

}  // namespace valkor::ac
