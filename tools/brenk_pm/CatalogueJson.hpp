#pragma once

#include <nlohmann/json.hpp>
#include <string>

#include "controller/CatalogueStartup.hpp"

namespace brenk::tools {

// The loaded catalogue as one JSON document, keys in a fixed order: `attributes`, `colors`,
// `layouts`, `types`, `families`, `products`, `variations`, `errors`. References between objects
// are 0-based positions in the referenced list, or null. Wide texts become UTF-8 (an unpaired
// surrogate throws utf8::invalid_utf16).
nlohmann::ordered_json CatalogueToJson(const CatalogueStartup& catalogue,
                                       const std::string& errorText);

}  // namespace brenk::tools
