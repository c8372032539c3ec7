#include "icon_rules/ImageHeader.hpp"

#include <cstddef>
#include <string>

namespace valkor::icons {

namespace {

unsigned Byte(std::string_view bytes, std::size_t at) {
    return static_cast<unsigned char>(bytes[at]);
}

std::uint32_t BigEndian(std::string_view bytes, std::size_t at, std::size_t count) {
    std::uint32_t value = 0;
    for (std::size_t i = 0; i < count; ++i) {
        value = (value << 8U) | Byte(bytes, at + i);
    }
    return value;
}

std::optional<ImageSize> PngSize(std::string_view bytes) {
    // The signature, then IHDR first: its length (13), its type, width and height.
    constexpr std::size_t kChunk = PngSignature.size();
    if (!bytes.starts_with(PngSignature) || bytes.size() < kChunk + 16 ||
        BigEndian(bytes, kChunk, 4) != 13 || bytes.substr(kChunk + 4, 4) != "IHDR") {
        return std::nullopt;
    }
    return ImageSize{BigEndian(bytes, kChunk + 8, 4), BigEndian(bytes, kChunk + 12, 4)};
}

bool IsFrameMarker(unsigned marker) {
    return marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
}

std::optional<ImageSize> JpegSize(std::string_view bytes) {
    if (!bytes.starts_with(JpegStart)) {
        return std::nullopt;
    }
    std::size_t at = JpegStart.size();
    while (at < bytes.size()) {
        // A decoder skips whatever stands before the next marker, and the fill bytes before it.
        while (at < bytes.size() && Byte(bytes, at) != 0xFF) {
            ++at;
        }
        while (at < bytes.size() && Byte(bytes, at) == 0xFF) {
            ++at;
        }
        if (at >= bytes.size()) {
            break;
        }
        const unsigned marker = Byte(bytes, at++);
        if (marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {
            continue;  // a stuffed byte or a marker without a segment
        }
        if (marker == 0xD9 || marker == 0xDA || at + 2 > bytes.size()) {
            break;  // the image ends, or its scan begins, without a frame header
        }
        const std::uint32_t length = BigEndian(bytes, at, 2);
        if (IsFrameMarker(marker)) {
            // Length, precision, then height and width.
            if (length < 7 || at + 7 > bytes.size()) {
                break;
            }
            return ImageSize{BigEndian(bytes, at + 5, 2), BigEndian(bytes, at + 3, 2)};
        }
        if (length < 2) {
            break;
        }
        at += length;
    }
    return std::nullopt;
}

}  // namespace

ImageFormat FormatOfName(std::string_view fileName) {
    std::string lower(fileName);
    // ASCII only, whatever locale the process runs in.
    for (char& c : lower) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    if (lower.ends_with(".png")) {
        return ImageFormat::Png;
    }
    if (lower.ends_with(".jpg") || lower.ends_with(".jpeg")) {
        return ImageFormat::Jpeg;
    }
    return ImageFormat::ByContent;
}

std::optional<ImageSize> ReadImageSize(std::string_view bytes, ImageFormat format) {
    switch (format) {
        case ImageFormat::Png:
            return PngSize(bytes);
        case ImageFormat::Jpeg:
            return JpegSize(bytes);
        case ImageFormat::ByContent:
            break;
    }
    if (bytes.starts_with(PngSignature)) {
        return PngSize(bytes);
    }
    return JpegSize(bytes);
}

}  // namespace valkor::icons
