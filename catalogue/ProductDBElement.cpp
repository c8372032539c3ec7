/*
 * Prints a catalogue element as its display name in parentheses, converted to UTF-8.
 */
#include "catalogue/ProductDBElement.hpp"

#include "support/TextConversion.hpp"

namespace brenk {

std::ostream& ProductDBElement::Print(std::ostream& stream) const {
    return stream << "(" << valkor::ToUtf8(name) << ")";
}

}  // namespace brenk
