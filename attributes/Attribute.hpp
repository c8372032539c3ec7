#pragma once

#include <boost/uuid/uuid.hpp>
#include <ostream>
#include <string>

#include "support/Printable.hpp"
#include "support/VirtualSharedFromThis.hpp"

namespace valkor::ac {

class AttributeVisitor;

// The GUID of an attribute in the open project, bytes in RFC 4122 order.
using AttributeGuid = boost::uuids::uuid;

// Common part of every attribute of the model; only its six concrete kinds are instantiated,
// always owned by std::shared_ptr.
//
// Member access, here and in every attribute class: public data members named as the model names
// them. The loader fills them; afterwards only `guid` (set when the attribute is created in the
// project) and a surface material's `fill` are meant to change. `name` is indexed by the
// AttributeDatabase when it is built, so it must not change once the attribute is in a database.
class Attribute : public Printable<Attribute>, public VirtualSharedFromThis<Attribute> {
public:
    // Calls the visitor's Visit for the concrete class with this object's own shared pointer;
    // does nothing here and in FillAttribute. Throws std::bad_weak_ptr for an object not owned
    // by a shared pointer.
    virtual void Accept(AttributeVisitor& visitor);
    // "Attribute", or "SymbolFill", "VectorFill", "ImageFill" for the fills.
    virtual std::string TypeName() const;
    // Writes the attribute as lines ending in std::endl; wide texts as UTF-8 (an unpaired
    // surrogate throws utf8::invalid_utf16).
    virtual std::ostream& Print(std::ostream& stream) const;

    // UTF-16; the key by which products refer to the attribute.
    std::wstring name;
    // All zero until the attribute is created in the project.
    AttributeGuid guid{};

protected:
    Attribute() = default;
};

}  // namespace valkor::ac
