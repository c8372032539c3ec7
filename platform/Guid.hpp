#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <string_view>

// The host's GUID layout: one 32-bit group, two 16-bit groups, eight bytes. The groups are
// native (little-endian) integers, so the record's bytes 0-3, 4-5 and 6-7 are in reverse order
// of the RFC 4122 byte order.
struct API_Guid {
    std::uint32_t group1;
    std::uint16_t group2;
    std::uint16_t group3;
    std::uint8_t tail[8];

    friend bool operator==(const API_Guid&, const API_Guid&) = default;
};

namespace platform {

using RfcGuidBytes = std::array<std::uint8_t, 16>;

API_Guid GuidFromRfcBytes(const RfcGuidBytes& bytes);
RfcGuidBytes RfcBytesOf(const API_Guid& guid);

// The 36-character form, lower case ("8-4-4-4-12" hexadecimal digits in RFC byte order).
std::string GuidToString(const API_Guid& guid);
// Reads the 36-character form (either case); anything else gives no value.
std::optional<API_Guid> GuidFromString(std::string_view text);

// Random (version 4) GUIDs; a seeded generator gives the same sequence on every run.
class GuidGenerator {
public:
    GuidGenerator();  // seeded from the system's entropy
    explicit GuidGenerator(std::uint64_t seed) : engine_(seed) {}

    API_Guid Next();

private:
    std::mt19937_64 engine_;
};

}  // namespace platform
