/*
 * Writes the attribute names on one line for reading by people: the single names come first, then
 * the composites in braces, with a comma after each one, including the last.
 */
#include "catalogue/AttributeIds.hpp"

#include "support/TextConversion.hpp"

namespace brenk {

std::ostream& AttributeIds::Print(std::ostream& stream) const {
    using valkor::ToUtf8;
    stream << "gsmObject"
           << " : " << ToUtf8(gsmObject) << "fill2D"
           << " : " << ToUtf8(fill2D) << "imageFill2D"
           << " : " << ToUtf8(imageFill2D) << "buildingMaterial"
           << " : " << ToUtf8(buildingMaterial) << "surfaceMaterial"
           << " : " << ToUtf8(surfaceMaterial) << " COMPS: {";
    for (const std::wstring& composite : composites) {
        stream << ToUtf8(composite) << ",";
    }
    return stream << "}";
}

}  // namespace brenk
