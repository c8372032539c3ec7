#pragma once

#include <nlohmann/json_fwd.hpp>

#include "platform/host/Guid.hpp"
#include "platform/simulator/AttributeTables.hpp"
#include "platform/simulator/GuidText.hpp"

namespace platform {

// The "attributes" member of the project file (see ProjectToJson).
nlohmann::ordered_json AttributesToJson(const AttributeTables& attributes);

// One attribute as the "attributes" member lists it: "index", "name", "guid", the record's fields
// and the lists of its kind.
nlohmann::ordered_json AttributeToJson(const StoredAttribute& attribute);

// Restores the attributes of an "attributes" member into empty tables; throws
// std::runtime_error naming the faulty entry.
void AttributesFromJson(const nlohmann::ordered_json& json, AttributeTables& attributes,
                        GuidGenerator& guids);

}  // namespace platform
