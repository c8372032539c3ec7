/*
 * Lets a visitor handle a vector fill and writes it as text, the general fill data before the two
 * vectors and one bracketed row per hatch line family. A family's dash pattern goes inside its
 * row, just before the closing bracket.
 */
#include "attributes/VectorFillAttribute.hpp"

#include "attributes/AttributePrinting.hpp"
#include "attributes/AttributeVisitor.hpp"

namespace valkor::ac {

void VectorFillAttribute::Accept(AttributeVisitor& visitor) {
    visitor.Visit(shared_from_this());
}

std::string VectorFillAttribute::TypeName() const {
    return "VectorFill";
}

std::ostream& VectorFillAttribute::Print(std::ostream& stream) const {
    FillAttribute::Print(stream);
    stream << "C1: ";
    detail::PrintPoint(stream, c1) << std::endl;
    stream << "C2: ";
    detail::PrintPoint(stream, c2) << std::endl;
    stream << "Lines: " << std::endl;
    for (const VectorFillLine& line : lines) {
        stream << "[Freq=" << line.frequency << "  Angle=" << line.angle
               << "  OffsetLine=" << line.offsetLine << "  Offset=(" << line.offset.x << ";"
               << line.offset.y << ")";
        // Dashes only make sense paired with their gaps.
        if (!line.dashes.empty() && line.dashes.size() == line.gaps.size()) {
            // The size check above keeps gaps[i] in range. Dashes {2, 1} with gaps {1, 3} print as
            // " Dash=2 Gap=1 Dash=1 Gap=3".
            for (std::size_t i = 0; i < line.dashes.size(); ++i) {
                stream << " Dash=" << line.dashes[i] << " Gap=" << line.gaps[i];
            }
        }
        stream << "]" << std::endl;
    }
    return stream;
}

}  // namespace valkor::ac
