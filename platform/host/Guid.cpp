/*
 * Converts GUIDs between the host's record and RFC byte order, the two functions being exact
 * inverses. They shift values and never copy the groups' memory, so the arithmetic itself does not
 * depend on the machine's byte order.
 */
#include "platform/host/Guid.hpp"

#include <algorithm>

namespace platform {

API_Guid GuidFromRfcBytes(const RfcGuidBytes& b) {
    API_Guid guid{};
    // Bytes 12 34 56 78 (hex) give the value 0x12345678, which lies in little-endian memory as 78
    // 56 34 12. Each byte is widened to 32 unsigned bits first, because it would otherwise be
    // promoted to int and a first byte of 0x80 or more would be shifted into the sign bit.
    guid.group1 = (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) |
                  (std::uint32_t{b[2]} << 8) | std::uint32_t{b[3]};
    // No widening is needed here: the promoted int holds at most 0xFFFF, and the cast only narrows
    // it back.
    guid.group2 = static_cast<std::uint16_t>((b[4] << 8) | b[5]);
    guid.group3 = static_cast<std::uint16_t>((b[6] << 8) | b[7]);
    // The last eight bytes are single bytes in both forms and keep their order.
    std::copy(b.begin() + 8, b.end(), guid.tail);
    return guid;
}

RfcGuidBytes RfcBytesOf(const API_Guid& guid) {
    RfcGuidBytes b{};
    b[0] = static_cast<std::uint8_t>(guid.group1 >> 24);
    // The cast keeps the low eight bits: 0x12345678 >> 16 is 0x1234, which leaves 0x34.
    b[1] = static_cast<std::uint8_t>(guid.group1 >> 16);
    b[2] = static_cast<std::uint8_t>(guid.group1 >> 8);
    b[3] = static_cast<std::uint8_t>(guid.group1);
    b[4] = static_cast<std::uint8_t>(guid.group2 >> 8);
    b[5] = static_cast<std::uint8_t>(guid.group2);
    b[6] = static_cast<std::uint8_t>(guid.group3 >> 8);
    b[7] = static_cast<std::uint8_t>(guid.group3);
    std::copy(std::begin(guid.tail), std::end(guid.tail), b.begin() + 8);
    return b;
}

}  // namespace platform
