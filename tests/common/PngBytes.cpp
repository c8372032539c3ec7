/*
 * Builds greyscale PNG files from their parts, with zlib for the compression and the checksums.
 * GreyPng assembles the signature and three chunks in memory. WithHeaderSize then overwrites fixed
 * positions in such a file, which works because IHDR is the first chunk and has a fixed length.
 */
#include "tests/common/PngBytes.hpp"

#include <zlib.h>

#include <stdexcept>
#include <string_view>

namespace bpm::testing {

namespace {

// Most significant byte first, as PNG stores its numbers: 640 becomes 00 00 02 80.
void PutBigEndian(std::string& into, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        into.push_back(static_cast<char>((value >> static_cast<unsigned>(shift)) & 0xFFU));
    }
}

std::uint32_t Crc(std::string_view bytes) {
    return static_cast<std::uint32_t>(
        crc32(0, reinterpret_cast<const Bytef*>(bytes.data()), static_cast<uInt>(bytes.size())));
}

void PutChunk(std::string& into, std::string_view type, std::string_view body) {
    // The length counts the body alone, without the type and the checksum.
    PutBigEndian(into, static_cast<std::uint32_t>(body.size()));
    // The checksum covers type and body but not the length, so its range starts here.
    const std::size_t start = into.size();
    into.append(type).append(body);
    PutBigEndian(into, Crc(std::string_view(into).substr(start)));
}

constexpr std::size_t kHeaderStart = 8;  // after the signature

}  // namespace

std::string GreyPng(std::uint32_t width, std::uint32_t height, unsigned char grey) {
    std::string header;
    PutBigEndian(header, width);
    PutBigEndian(header, height);
    // With the two sizes of 4 bytes each this makes the 13 bytes of an IHDR body. The list form
    // keeps the zero bytes, at which a string literal would end.
    header.append({8, 0, 0, 0, 0});  // 8-bit grey, deflate, no filter method, not interlaced
    // Each row: filter type 0, then its pixels.
    std::string rows;
    // One byte more than the width for each row: 3 x 2 pixels take 2 * (3 + 1) = 8 bytes.
    rows.reserve(static_cast<std::size_t>(height) * (width + 1U));
    for (std::uint32_t y = 0; y < height; ++y) {
        rows.push_back('\0');
        rows.append(width, static_cast<char>(grey));
    }
    // The largest size the result can have, so compress2 cannot run out of room. On return `size`
    // holds the length really used, and the buffer is cut to it.
    uLongf size = compressBound(static_cast<uLong>(rows.size()));
    std::string data(size, '\0');
    if (compress2(reinterpret_cast<Bytef*>(data.data()), &size,
                  reinterpret_cast<const Bytef*>(rows.data()), static_cast<uLong>(rows.size()),
                  Z_BEST_COMPRESSION) != Z_OK) {
        throw std::runtime_error("zlib could not compress the picture");
    }
    data.resize(size);
    // The length is given explicitly, so that exactly the eight bytes of the signature are taken.
    std::string png("\x89PNG\r\n\x1A\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", data);
    PutChunk(png, "IEND", "");
    return png;
}

std::string WithHeaderSize(std::string png, std::uint32_t width, std::uint32_t height) {
    std::string size;
    PutBigEndian(size, width);
    PutBigEndian(size, height);
    // The signature takes bytes 0 to 7, the chunk's length 8 to 11 and its type 12 to 15, so width
    // and height stand at 16 to 23. The pixel data stays as it was.
    png.replace(kHeaderStart + 8, 8, size);
    std::string crc;
    // 17 bytes from position 12: the type (4) and the body (13). This must come after the new
    // sizes are in place.
    PutBigEndian(crc, Crc(std::string_view(png).substr(kHeaderStart + 4, 17)));
    // The checksum follows the body, at 8 + 8 + 13 = 29.
    png.replace(kHeaderStart + 8 + 13, 4, crc);
    return png;
}

}  // namespace bpm::testing
