/*
 * Converts GUIDs to and from their 36-character text and makes random ones. All three paths go
 * through one byte array in RFC order, so only RfcBytesOf and GuidFromRfcBytes deal with how
 * API_Guid stores its fields.
 */
#include "platform/simulator/GuidText.hpp"

#include <algorithm>
#include <boost/uuid/string_generator.hpp>
#include <boost/uuid/uuid.hpp>
#include <boost/uuid/uuid_io.hpp>
#include <cstring>
#include <stdexcept>

namespace platform {

std::string GuidToString(const API_Guid& guid) {
    boost::uuids::uuid uuid{};
    RfcGuidBytes bytes = RfcBytesOf(guid);
    std::copy(bytes.begin(), bytes.end(), uuid.begin());
    return boost::uuids::to_string(uuid);
}

std::optional<API_Guid> GuidFromString(std::string_view text) {
    // The string generator also takes braces and the 32-digit form; the file format does not.
    if (text.size() != 36) {
        return std::nullopt;
    }
    try {
        // Throws std::runtime_error for a character that is no hexadecimal digit, which the catch
        // below turns into no value.
        boost::uuids::uuid uuid = boost::uuids::string_generator()(text.begin(), text.end());
        RfcGuidBytes bytes{};
        std::copy(uuid.begin(), uuid.end(), bytes.begin());
        return GuidFromRfcBytes(bytes);
    } catch (const std::runtime_error&) {
        return std::nullopt;
    }
}

GuidGenerator::GuidGenerator() : engine(std::random_device{}()) {}

API_Guid GuidGenerator::Next() {
    RfcGuidBytes bytes{};
    for (std::size_t i = 0; i < bytes.size(); i += 8) {
        std::uint64_t word = engine();
        std::memcpy(bytes.data() + i, &word, 8);
    }
    // Only the marker bits are replaced: a random 0xB7 in byte 6 becomes 0x47, and 0xF1 in byte 8
    // becomes 0xB1.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);  // version 4
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);  // RFC 4122 variant
    return GuidFromRfcBytes(bytes);
}

}  // namespace platform
