/*
 * Routes a composite to its own visitor overload; printing leaves out skins, separator lines,
 * flags and thickness.
 */
#include "attributes/CompositeAttribute.hpp"

#include "attributes/AttributeVisitor.hpp"

namespace valkor::ac {

void CompositeAttribute::Accept(AttributeVisitor& visitor) {
    visitor.Visit(shared_from_this());
}

std::ostream& CompositeAttribute::Print(std::ostream& stream) const {
    return Attribute::Print(stream);
}

}  // namespace valkor::ac
