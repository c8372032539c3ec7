#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace brenk::report {

// SHA-256 (FIPS 180-4), fed in pieces of any size.
class Sha256 {
public:
    Sha256();
    void Add(std::string_view bytes);
    // The digest as 64 lower-case hexadecimal digits; the object is spent afterwards.
    std::string HexDigest();

private:
    void Block(const unsigned char* block);

    std::array<std::uint32_t, 8> state;
    std::array<unsigned char, 64> pending{};
    std::size_t pendingSize = 0;
    std::uint64_t totalBytes = 0;
};

// The digest of the bytes, in hexadecimal.
std::string Sha256Hex(std::string_view bytes);

}  // namespace brenk::report
