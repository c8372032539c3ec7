/*
 * Adds pattern, spacings and angle to the common attribute lines, as a start that fill kinds can
 * extend; the flags are not printed.
 */
#include "attributes/FillAttribute.hpp"

#include "attributes/AttributePrinting.hpp"

namespace valkor::ac {

std::ostream& FillAttribute::Print(std::ostream& stream) const {
    Attribute::Print(stream);
    stream << "Pattern: " << detail::PatternText(pattern) << std::endl;
    stream << "Spacing X: " << spacingX << std::endl;
    stream << "Spacing Y: " << spacingY << std::endl;
    return stream << "Angle: " << angle << std::endl;
}

}  // namespace valkor::ac
