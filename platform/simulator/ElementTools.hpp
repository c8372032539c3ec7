#pragma once

// The seven tools whose defaults the host keeps, each with the description of its record's
// fields (offsets from the start of API_ElementRecord, in record order).

#include <cstdint>
#include <span>
#include <string_view>

#include "platform/host/ElementRecords.hpp"
#include "platform/simulator/RecordFields.hpp"

namespace platform {

struct ToolDescription {
    const char* name;  // "wall", "slab", "roof", "fill", "mesh", "object", "skylight"
    ElementType type;
    std::span<const RecordField> fields;
    bool hasParameters;  // object and skylight keep a library part's parameter list
};

// In the order wall, slab, roof, fill, mesh, object, skylight.
std::span<const ToolDescription> AllTools();

// The tool of an element type or of a name; null when there is none.
const ToolDescription* FindTool(ElementType type);
const ToolDescription* FindTool(std::string_view name);

}  // namespace platform
