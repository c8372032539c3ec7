/*
 * Lets a visitor handle a symbol fill and writes it as text: the general fill data first, then the
 * two reference vectors, then one row per motif segment in stored order. With no segments, only
 * the "Lines:" heading follows the vectors.
 */
#include "attributes/SymbolFillAttribute.hpp"

#include "attributes/AttributePrinting.hpp"
#include "attributes/AttributeVisitor.hpp"

namespace valkor::ac {

void SymbolFillAttribute::Accept(AttributeVisitor& visitor) {
    visitor.Visit(shared_from_this());
}

std::string SymbolFillAttribute::TypeName() const {
    return "SymbolFill";
}

std::ostream& SymbolFillAttribute::Print(std::ostream& stream) const {
    FillAttribute::Print(stream);
    detail::PrintReferenceVectors(stream, c1, c2);
    stream << "Lines: " << std::endl;
    for (const SymbolFillLine& line : lines) {
        stream << "[LS:";
        detail::PrintPoint(stream, line.begin) << "->";
        detail::PrintPoint(stream, line.end) << "]" << std::endl;
    }
    return stream;
}

}  // namespace valkor::ac
