#pragma once

#include <memory>

#include "Attribute.hpp"
#include "ImportStatus.hpp"

namespace valkor::ac::interop {

class AttributeAPIResourceBase;
class Model2APIImporterContext;

// The import step shared by every kind: fills the resource from the attribute (importing its
// references first), creates the attribute in the project or, when one of the kind and name
// exists and the context's policy says 1, overwrites it; writes the project GUID into the
// attribute (RFC 4122 byte order) and registers it in the context. A resource rejected by its
// FillFromModel makes no host call: one line on the context's error stream, index 0, status
// NotCreated, the attribute's GUID unchanged. Throws what FillFromModel throws, before the host
// is called for this attribute.
ImportStatus ImportResource(AttributeAPIResourceBase& resource,
                            const std::shared_ptr<Attribute>& attribute,
                            Model2APIImporterContext& context);

}  // namespace valkor::ac::interop
