#pragma once

// Building, copying and converting the entries of host parameter lists.

#include <nlohmann/json_fwd.hpp>
#include <span>
#include <vector>

#include "platform/host/Handle.hpp"
#include "platform/host/LibraryRecords.hpp"
#include "platform/host/UniString.hpp"

namespace platform {

// Entries with a name of at most 63 units and a text of at most 255; a longer one throws
// std::invalid_argument.
API_Parameter NumberParameter(const GS::UniString& name, double value);
API_Parameter TextParameter(const GS::UniString& name, const GS::UniString& value);

GS::UniString ParameterName(const API_Parameter& parameter);
GS::UniString ParameterText(const API_Parameter& parameter);

// A new handle holding copies of the entries (a handle of size 0 for none); its receiver
// releases it.
GS::Handle NewParameterList(std::span<const API_Parameter> entries);

// Copies of the entries of a list; a null list has none. A handle whose size is not a whole
// number of entries throws std::invalid_argument.
std::vector<API_Parameter> ParameterListEntries(GS::Handle list);

// JSON form: a list of {"name": text, "value": number or text}. Reading throws
// std::runtime_error for a malformed entry.
nlohmann::ordered_json ParametersToJson(std::span<const API_Parameter> entries);
std::vector<API_Parameter> ParametersFromJson(const nlohmann::ordered_json& list);

}  // namespace platform
