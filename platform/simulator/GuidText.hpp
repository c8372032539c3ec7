#pragma once

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "platform/host/Guid.hpp"

namespace platform {

// The 36-character form, lower case ("8-4-4-4-12" hexadecimal digits in RFC byte order).
std::string GuidToString(const API_Guid& guid);
// Reads the 36-character form (either case); anything else gives no value.
std::optional<API_Guid> GuidFromString(std::string_view text);

// Random (version 4) GUIDs, as the simulated host hands them out; a seeded generator gives the
// same sequence on every run.
class GuidGenerator {
public:
    GuidGenerator();  // seeded from the system's entropy
    explicit GuidGenerator(std::uint64_t seed) : engine(seed) {}

    API_Guid Next();

private:
    std::mt19937_64 engine;
};

}  // namespace platform
