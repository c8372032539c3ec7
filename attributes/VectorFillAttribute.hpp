#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "attributes/FillAttribute.hpp"
#include "attributes/VectorFillLine.hpp"

namespace valkor::ac {

// A hatch made of families of parallel, possibly dashed lines (public data members, see
// Attribute).
class VectorFillAttribute : public FillAttribute, public SharedFromThisCaster<VectorFillAttribute> {
public:
    using SharedFromThisCaster<VectorFillAttribute>::shared_from_this;

    void Accept(AttributeVisitor& visitor) override;
    std::string TypeName() const override;
    std::ostream& Print(std::ostream& stream) const override;

    // In file order.
    std::vector<VectorFillLine> lines;
    glm::dvec2 c1{0.0, 0.0};
    glm::dvec2 c2{0.0, 0.0};
};

}  // namespace valkor::ac
