/*
 * Supplies the defaults that concrete kinds build on: a visit that does nothing, and the name and
 * GUID lines that overrides such as FillAttribute's write first.
 */
#include "attributes/Attribute.hpp"

#include <boost/uuid/uuid_io.hpp>

#include "support/TextConversion.hpp"

namespace valkor::ac {

void Attribute::Accept(AttributeVisitor&) {}

std::string Attribute::TypeName() const {
    return "Attribute";
}

std::ostream& Attribute::Print(std::ostream& stream) const {
    stream << "Name: " << ToUtf8(name) << std::endl;
    return stream << "Guid: " << boost::uuids::to_string(guid) << std::endl;
}

}  // namespace valkor::ac
