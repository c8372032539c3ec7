#pragma once

#include <cstdint>
#include <vector>

#include "attributes/Attribute.hpp"
#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeLineComponent.hpp"
#include "attributes/CompositeSkin.hpp"

namespace valkor::ac {

// A composite structure (public data members, see Attribute). Complete with n skins and n + 1
// line components; the model does not enforce that.
class CompositeAttribute : public Attribute, public SharedFromThisCaster<CompositeAttribute> {
public:
    using SharedFromThisCaster<CompositeAttribute>::shared_from_this;

    void Accept(AttributeVisitor& visitor) override;
    // Only the common lines.
    std::ostream& Print(std::ostream& stream) const override;

    const std::vector<CompositeSkin>& Skins() const { return skins; }
    const std::vector<CompositeLineComponent>& LineComponents() const { return lineComponents; }

    // The layers, in file order.
    std::vector<CompositeSkin> skins;
    // The separator lines, in file order.
    std::vector<CompositeLineComponent> lineComponents;
    // Bit set of uses: 1 wall, 2 slab, 4 roof, 8 shell.
    std::int32_t flags = 0;
    double totalThickness = 0.0;
};

}  // namespace valkor::ac
