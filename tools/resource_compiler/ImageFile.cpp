/*
 * Loads a PNG for the resources and makes sure that its real size is the one its file name
 * promises. LoadImageFile goes from cheap to costly checks: the name, the file's length, the read,
 * then the PNG header against the name. Each failure is reported at the place in the sources that
 * named the image and yields no bytes. The pixel data is not decoded.
 */
#include "tools/resource_compiler/ImageFile.hpp"

#include <charconv>
#include <cstring>
#include <fstream>
#include <string_view>

namespace brenk::rc {

namespace {

constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// The first byte is the highest: 00 00 01 2C gives 300. The span must hold at least 4 bytes, which
// PngSize ensures by its length test.
std::uint32_t BigEndian32(std::span<const std::byte> bytes) {
    std::uint32_t value = 0;
    for (std::byte b : bytes.first(4)) {
        value = (value << 8) | static_cast<std::uint32_t>(b);
    }
    return value;
}

// A resource image is a button's or a banner's artwork: anything larger is a wrong file.
constexpr std::uintmax_t kLargestImage = 16U * 1024U * 1024U;

std::string SizeText(const PixelSize& size) {
    return std::to_string(size.width) + " x " + std::to_string(size.height);
}

// The whole text has to be one positive number: from_chars stops at the first other character, so
// "12a" fails the end test, and a value beyond 32 bits is reported as a problem.
std::optional<std::uint32_t> Dimension(std::string_view digits) {
    std::uint32_t value = 0;
    const auto [end, problem] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || problem != std::errc() || end != digits.data() + digits.size() ||
        value == 0) {
        return std::nullopt;
    }
    return value;
}

}  // namespace

std::optional<PixelSize> PngSize(std::span<const std::byte> bytes) {
    // Signature, then the IHDR chunk: length 13, type, width, height (big-endian).
    if (bytes.size() < 24 || std::memcmp(bytes.data(), kSignature, sizeof kSignature) != 0 ||
        BigEndian32(bytes.subspan(8)) != 13 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) {
        return std::nullopt;
    }
    // Width fills bytes 16 to 19 and height 20 to 23, hence the minimum of 24 bytes.
    return PixelSize{BigEndian32(bytes.subspan(16)), BigEndian32(bytes.subspan(20))};
}

// For "ok_20x16.png" the stem is "ok_20x16" and the part after the last underscore "20x16", giving
// 20 by 16. Something must stand before the underscore, and the extension must be lower case.
std::optional<PixelSize> SizeInFileName(const std::string& fileName) {
    constexpr std::string_view kExtension = ".png";
    const std::string_view name(fileName);
    if (name.size() <= kExtension.size() || !name.ends_with(kExtension)) {
        return std::nullopt;
    }
    const std::string_view stem = name.substr(0, name.size() - kExtension.size());
    const std::size_t underscore = stem.rfind('_');
    if (underscore == std::string_view::npos || underscore == 0) {
        return std::nullopt;
    }
    const std::string_view size = stem.substr(underscore + 1);
    // Splits at the first x; in "20x16x2" the height would be "16x2", which Dimension refuses.
    const std::size_t x = size.find('x');
    if (x == std::string_view::npos) {
        return std::nullopt;
    }
    const std::optional<std::uint32_t> width = Dimension(size.substr(0, x));
    const std::optional<std::uint32_t> height = Dimension(size.substr(x + 1));
    if (!width || !height) {
        return std::nullopt;
    }
    return PixelSize{*width, *height};
}

std::optional<std::vector<std::byte>> LoadImageFile(const ImageSource& image,
                                                    Diagnostics& diagnostics) {
    const std::string shown = image.file.generic_string();
    const std::optional<PixelSize> named = SizeInFileName(image.file.filename().string());
    if (!named) {
        diagnostics.Error(image.location, "the image file name " + image.file.filename().string() +
                                              " does not end in _WIDTHxHEIGHT.png");
        return std::nullopt;
    }
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(image.file, error);
    if (error) {
        diagnostics.Error(image.location,
                          "cannot read the image file " + shown + ": " + error.message());
        return std::nullopt;
    }
    // Tested before the buffer is allocated; a file of exactly 16 MiB still passes.
    if (size > kLargestImage) {
        diagnostics.Error(image.location, "the image file " + shown + " is larger than 16 MiB");
        return std::nullopt;
    }
    std::vector<std::byte> bytes(static_cast<std::size_t>(size));
    std::ifstream file(image.file, std::ios::binary);
    // A file that has become shorter since its size was taken also fails here, because read wants
    // all the bytes.
    if (!file ||
        !file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        diagnostics.Error(image.location, "cannot read the image file " + shown);
        return std::nullopt;
    }
    // An empty file gets this far and is then reported as not being a PNG.
    const std::optional<PixelSize> actual = PngSize(bytes);
    if (!actual) {
        diagnostics.Error(image.location, "the image file " + shown + " is not a PNG file");
        return std::nullopt;
    }
    if (*actual != *named) {
        diagnostics.Error(image.location, "the image file " + shown + " is " + SizeText(*actual) +
                                              " pixels, its name says " + SizeText(*named));
        return std::nullopt;
    }
    return bytes;
}

}  // namespace brenk::rc
