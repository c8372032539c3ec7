/*
 * Tests whether the bytes of an image file have the structure of their format, without decoding
 * pixels. ImageFault picks the reader by the format asked for or, when that is left open, by the
 * opening bytes. The PNG and JPEG readers each walk the file once from the front with an offset
 * `at`, stop at the first fault and accept only on reaching the end chunk or marker. Every length
 * read from the file is compared with the bytes left before it is used. The faults are worded with
 * "it" or "its" so that a caller can append them to a sentence about the file.
 */
#include "tools/brenk_pm/validate/ImageDecoding.hpp"

#include <array>
#include <cctype>
#include <cstdint>

namespace brenk::validate {

namespace {

constexpr std::string_view kPngSignature("\x89PNG\r\n\x1A\n", 8);

// The caller must make sure that four bytes follow `at`, since the view's operator[] does not
// check. The cast to unsigned char keeps a byte such as 0x89 from being sign-extended over the
// higher bits. The bytes 00 00 00 0D give 13.
std::uint32_t BigEndian32(std::string_view bytes, std::size_t at) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        value = (value << 8U) | static_cast<unsigned char>(bytes[at + i]);
    }
    return value;
}

std::uint32_t BigEndian16(std::string_view bytes, std::size_t at) {
    return (static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at])) << 8U) |
           static_cast<unsigned char>(bytes[at + 1]);
}

// The CRC-32 of PNG chunks (ISO 3309, reflected polynomial 0xEDB88320).
std::uint32_t Crc32(std::string_view data) {
    // Built once, on the first call; entry n is the remainder of the single byte n after eight
    // shifts.
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> entries{};
        for (std::uint32_t n = 0; n < entries.size(); ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1U) != 0 ? 0xEDB88320U ^ (c >> 1U) : c >> 1U;
            }
            entries[n] = c;
        }
        return entries;
    }();
    // PNG starts the register with all ones and inverts the result; without both steps no stored
    // checksum would match.
    std::uint32_t crc = 0xFFFFFFFFU;
    for (const char byte : data) {
        crc = table[(crc ^ static_cast<unsigned char>(byte)) & 0xFFU] ^ (crc >> 8U);
    }
    return crc ^ 0xFFFFFFFFU;
}

// The bit depths each PNG colour type allows.
bool PngDepthFits(unsigned colourType, unsigned depth) {
    // Type 3 holds palette indexes, which go no higher than 8 bits. Types 2, 4 and 6 hold several
    // samples per pixel and allow whole bytes only.
    switch (colourType) {
        case 0:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8 || depth == 16;
        case 3:
            return depth == 1 || depth == 2 || depth == 4 || depth == 8;
        case 2:
        case 4:
        case 6:
            return depth == 8 || depth == 16;
        default:
            return false;
    }
}

// Walks the chunks in file order. The flags carry what earlier chunks have shown, because some
// rules, such as the palette a colour type needs, can only be judged at IEND.
std::optional<std::string> PngFault(std::string_view bytes) {
    if (!bytes.starts_with(kPngSignature)) {
        return "it does not begin with the PNG signature";
    }
    std::size_t at = kPngSignature.size();
    bool header = false;
    bool palette = false;
    unsigned colourType = 0;
    bool data = false;
    bool dataEnded = false;
    while (true) {
        // The smallest chunk takes 12 bytes: length, type and checksum of 4 each, with no body.
        // `at` never passes the end, so the subtraction cannot wrap.
        if (bytes.size() - at < 12) {
            return std::string(header ? "it ends before its IEND chunk" : "it has no IHDR chunk");
        }
        const std::uint32_t length = BigEndian32(bytes, at);
        const std::string_view type = bytes.substr(at + 4, 4);
        // The length is compared with what is left rather than added to `at`, so a huge value
        // cannot overflow the test. With 67 bytes left, a body may have at most 55.
        if (length > bytes.size() - at - 12) {
            return "its " + std::string(type) + " chunk runs past the end of the file";
        }
        const std::string_view body = bytes.substr(at + 8, length);
        // The checksum covers the type and the body but not the length field, hence the start at
        // `at` + 4 and the 4 extra bytes.
        if (Crc32(bytes.substr(at + 4, length + 4)) != BigEndian32(bytes, at + 8 + length)) {
            return "the checksum of its " + std::string(type) + " chunk is wrong";
        }
        // Moves to the next chunk before this one is judged; `type` and `body` still view the
        // current one. A header with its 13 bytes takes `at` from 8 to 33.
        at += 12 + length;
        if (!header) {
            // The exact length of 13 is also what makes the reads of body[0] to body[12] below
            // valid.
            if (type != "IHDR" || length != 13) {
                return std::string("its first chunk is not a header (IHDR)");
            }
            const std::uint32_t width = BigEndian32(body, 0);
            const std::uint32_t height = BigEndian32(body, 4);
            const auto depth = static_cast<unsigned char>(body[8]);
            colourType = static_cast<unsigned char>(body[9]);
            if (width == 0 || height == 0 || width > 0x7FFFFFFFU || height > 0x7FFFFFFFU) {
                return "its header gives a size of " + std::to_string(width) + " x " +
                       std::to_string(height);
            }
            // Bytes 10 and 11 are the compression and filter methods, for which PNG defines only
            // 0; byte 12 is the interlace method, 0 or 1.
            if (!PngDepthFits(colourType, depth) || body[10] != 0 || body[11] != 0 ||
                static_cast<unsigned char>(body[12]) > 1) {
                return std::string("its header names no image kind a PNG decoder knows");
            }
            header = true;
        } else if (type == "PLTE") {
            palette = true;
        } else if (type == "IDAT") {
            // IDAT chunks must follow one another: IDAT, tEXt, IDAT is refused at the second IDAT.
            if (dataEnded) {
                return std::string("its image data (IDAT) is split by other chunks");
            }
            // The zlib stream's header: deflate, and a check value the header divides by 31.
            if (!data && (length < 2 || (static_cast<unsigned char>(body[0]) & 0x0FU) != 8 ||
                          BigEndian16(body, 0) % 31 != 0)) {
                return std::string("its image data is no deflate stream");
            }
            // Later IDAT chunks skip the header test above, since one zlib stream runs through all
            // of them. A common start is 78 9C: the low four bits of 78 are 8, and 0x789C is
            // 30876, which is 31 times 996.
            data = true;
        } else if (type == "IEND") {
            if (!data) {
                return std::string("it has no image data (IDAT)");
            }
            if (colourType == 3 && !palette) {
                return std::string("its colours name a palette it does not hold (PLTE)");
            }
            // The only way to pass. Bytes after IEND are not looked at.
            return std::nullopt;
        } else {
            // An ancillary chunk before the first IDAT leaves this false; one after it closes the
            // run of image data.
            dataEnded = data;
            // A chunk a decoder must understand (its first letter a capital) that PNG does not
            // define stops the decoder.
            if (std::isupper(static_cast<unsigned char>(type[0])) && type != "IHDR") {
                if (type != "cHRM" && type != "gAMA" && type != "iCCP" && type != "sBIT" &&
                    type != "sRGB" && type != "bKGD" && type != "hIST" && type != "tRNS" &&
                    type != "pHYs" && type != "sPLT" && type != "tIME" && type != "iTXt" &&
                    type != "tEXt" && type != "zTXt") {
                    return "it has a chunk " + std::string(type) + " no PNG decoder knows";
                }
            }
        }
    }
}

// C4, C8 and CC lie within the range of frame markers but do not start a frame: C4 defines Huffman
// tables, C8 is reserved and CC sets arithmetic coding conditions.
bool IsFrameMarker(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

// Steps from marker to marker. At the top of each round `at` must stand on the 0xFF of a marker,
// which is why both a segment's length and the scan loop have to leave it exactly there.
std::optional<std::string> JpegFault(std::string_view bytes) {
    if (bytes.size() < 4 || static_cast<unsigned char>(bytes[0]) != 0xFF ||
        static_cast<unsigned char>(bytes[1]) != 0xD8) {
        return std::string("it does not begin with the JPEG start marker");
    }
    std::size_t at = 2;
    bool frame = false;
    bool scan = false;
    while (at + 2 <= bytes.size()) {
        if (static_cast<unsigned char>(bytes[at]) != 0xFF) {
            return "it has no marker where a segment should begin, at byte " + std::to_string(at);
        }
        unsigned marker = static_cast<unsigned char>(bytes[at + 1]);
        // Fill bytes before a marker.
        while (marker == 0xFF && at + 2 < bytes.size()) {
            ++at;
            marker = static_cast<unsigned char>(bytes[at + 1]);
        }
        // `at` now stands just behind the marker, on the length field if the marker has one.
        at += 2;
        if (marker == 0xD9) {
            if (!frame || !scan) {
                return std::string(frame ? "it ends before its first scan"
                                         : "it ends before its frame header");
            }
            return std::nullopt;
        }
        // Restart markers and 0x01 stand alone, with no length field; reading one would take the
        // following bytes for a size.
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) {
            continue;
        }
        if (at + 2 > bytes.size()) {
            break;
        }
        const std::uint32_t length = BigEndian16(bytes, at);
        // The length counts its own two bytes, so it is at least 2: 00 10 means 16, the field and
        // 14 bytes of content.
        if (length < 2 || length > bytes.size() - at) {
            return "a segment runs past the end of the file, at byte " + std::to_string(at);
        }
        if (IsFrameMarker(marker)) {
            // Eight bytes reach from the length through the precision, height and width to the
            // component count, so the reads at 3 and 5 stay inside the segment.
            if (length < 8) {
                return std::string("its frame header is too short");
            }
            const std::uint32_t height = BigEndian16(bytes, at + 3);
            const std::uint32_t width = BigEndian16(bytes, at + 5);
            if (width == 0 || height == 0) {
                return "its frame gives a size of " + std::to_string(width) + " x " +
                       std::to_string(height);
            }
            frame = true;
        }
        // Skips the segment. After a scan header this is the first byte of the coded data.
        at += length;
        if (marker == 0xDA) {
            if (!frame) {
                return std::string("it has a scan before its frame header");
            }
            scan = true;
            // The coded data runs to the next marker that is neither a stuffed 0xFF nor a
            // restart marker.
            while (at + 1 < bytes.size()) {
                if (static_cast<unsigned char>(bytes[at]) == 0xFF) {
                    const auto next = static_cast<unsigned char>(bytes[at + 1]);
                    if (next != 0x00 && !(next >= 0xD0 && next <= 0xD7) && next != 0xFF) {
                        break;
                    }
                }
                // When the loop breaks, `at` rests on the 0xFF of the next marker, so the outer
                // loop goes on from there; a progressive file passes through here once for each
                // scan. Without a further marker the data runs out and the file is reported as cut
                // short.
                ++at;
            }
        }
    }
    return std::string("it ends before its end marker");
}

std::string Lower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) {
        // std::tolower is undefined for negative values, which the bytes of UTF-8 letters can be
        // where char is signed.
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return lower;
}

}  // namespace

ImageFormat FormatOfName(std::string_view fileName) {
    const std::string lower = Lower(fileName);
    // Only the ending counts, so a name with folders in front, such as "Doors/Oak.PNG", is read as
    // PNG too.
    if (lower.ends_with(".png")) {
        return ImageFormat::Png;
    }
    if (lower.ends_with(".jpg") || lower.ends_with(".jpeg")) {
        return ImageFormat::Jpeg;
    }
    return ImageFormat::ByContent;
}

const char* FormatWords(ImageFormat format) {
    switch (format) {
        case ImageFormat::Png:
            return "PNG";
        case ImageFormat::Jpeg:
            return "JPEG";
        case ImageFormat::ByContent:
            return "an image";
    }
    return "an image";
}

// A format given by the name is binding: JPEG bytes under a ".png" name fail on the PNG signature
// instead of being tried as JPEG. Only ByContent goes on to compare the opening bytes.
std::optional<std::string> ImageFault(std::string_view bytes, ImageFormat format) {
    if (bytes.empty()) {
        return std::string("it is empty");
    }
    switch (format) {
        case ImageFormat::Png:
            return PngFault(bytes);
        case ImageFormat::Jpeg:
            return JpegFault(bytes);
        case ImageFormat::ByContent:
            break;
    }
    if (bytes.starts_with(kPngSignature)) {
        return PngFault(bytes);
    }
    if (bytes.starts_with("\xFF\xD8")) {
        return JpegFault(bytes);
    }
    // GIF and BMP content is accepted on its opening bytes, with a least size for BMP; no
    // structure behind them is read.
    if (bytes.starts_with("GIF87a") || bytes.starts_with("GIF89a") ||
        (bytes.starts_with("BM") && bytes.size() >= 26)) {
        return std::nullopt;
    }
    return std::string("it is no image the host's image library reads");
}

}  // namespace brenk::validate
