#pragma once

#include <array>
#include <cstdint>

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

// The 16 bytes of a GUID in RFC 4122 order, as GUIDs are written down and as the add-on's
// model keeps them.
using RfcGuidBytes = std::array<std::uint8_t, 16>;

// The one place that knows the host's byte order.
API_Guid GuidFromRfcBytes(const RfcGuidBytes& bytes);
RfcGuidBytes RfcBytesOf(const API_Guid& guid);

}  // namespace platform
