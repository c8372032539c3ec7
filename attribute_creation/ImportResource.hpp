#pragma once

#include <memory>

#include "attribute_creation/ImportStatus.hpp"
#include "attributes/Attribute.hpp"

namespace valkor::ac::interop {

class AttributeAPIResourceBase;
class Model2APIImporterContext;

// The import step shared by every kind: fills the resource from the attribute (importing its
// references first), creates the attribute in the project or, when one of the kind and name
// exists and the context's policy says 1, overwrites it; writes the project GUID into the
// attribute (RFC 4122 byte order) unless the context's configuration keeps the model untouched,
// and registers it in the context.
//
// An attribute that is not created stands, for whatever refers to it, for the project's attribute
// of its type and name (the host's search by name), or for none (index 0); its GUID stays
// unchanged. That is so when the resource's FillFromModel rejected it (one line on the context's
// error stream, no create call, status NotCreated) and when the host refused to create or
// overwrite it (one line "Host refused to create|overwrite KIND (error code 0xXXXXXXXX): NAME",
// status Created or OverwriteFailed). Throws what FillFromModel throws, before the host is called
// for this attribute.
ImportStatus ImportResource(AttributeAPIResourceBase& resource,
                            const std::shared_ptr<Attribute>& attribute,
                            Model2APIImporterContext& context);

}  // namespace valkor::ac::interop
