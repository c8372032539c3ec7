#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <string>

#include "attributes/FillAttribute.hpp"

namespace valkor::ac {

// A fill that tiles an image (public data members, see Attribute).
class ImageFillAttribute : public FillAttribute, public SharedFromThisCaster<ImageFillAttribute> {
public:
    using SharedFromThisCaster<ImageFillAttribute>::shared_from_this;

    void Accept(AttributeVisitor& visitor) override;
    std::string TypeName() const override;
    std::ostream& Print(std::ostream& stream) const override;

    glm::dvec2 c1{0.0, 0.0};
    glm::dvec2 c2{0.0, 0.0};
    // UTF-16.
    std::wstring textureName;
    // Texture status bits as the host defines them.
    std::int16_t textureStatus = 0;
    double textureSizeX = 0.0;
    double textureSizeY = 0.0;
    double textureRotation = 0.0;
};

}  // namespace valkor::ac
