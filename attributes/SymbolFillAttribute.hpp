#pragma once

#include <glm/vec2.hpp>
#include <vector>

#include "attributes/FillAttribute.hpp"
#include "attributes/SymbolFillLine.hpp"

namespace valkor::ac {

// A fill drawn by repeating a motif of line segments (public data members, see Attribute).
class SymbolFillAttribute : public FillAttribute, public SharedFromThisCaster<SymbolFillAttribute> {
public:
    using SharedFromThisCaster<SymbolFillAttribute>::shared_from_this;

    void Accept(AttributeVisitor& visitor) override;
    std::string TypeName() const override;
    std::ostream& Print(std::ostream& stream) const override;

    // In file order.
    std::vector<SymbolFillLine> lines;
    glm::dvec2 c1{0.0, 0.0};
    glm::dvec2 c2{0.0, 0.0};
};

}  // namespace valkor::ac
