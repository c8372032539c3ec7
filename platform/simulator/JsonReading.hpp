#pragma once

// Reading the simulator's JSON files (the project, the library manifest) without trusting them.

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

namespace platform {

// The deepest nesting of arrays and objects a file may have; a project is far shallower.
inline constexpr int MostJsonNesting = 64;

// The document of `text`. Throws std::runtime_error "not well-formed JSON", or "nested deeper
// than 64 levels": the readers copy values, which recurses once per level and would run out of
// stack on a deep enough document.
nlohmann::ordered_json ParseJsonText(std::string_view text);

// The integer that `value` holds when it lies in [low, high]; nothing for any other value: no
// number, a fraction, or one out of the range, an unsigned one above the signed 64 bits included
// (which would otherwise come back with another sign).
std::optional<std::int64_t> IntegerInRange(const nlohmann::ordered_json& value, std::int64_t low,
                                           std::int64_t high);

}  // namespace platform
