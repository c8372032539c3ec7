#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "icon_rules/ImageHeader.hpp"

namespace brenk::validate {

// The image format the add-on hands the host for an icon file, by its name as the add-on reads
// it (the dialog's own rule).
using valkor::icons::FormatOfName;
using valkor::icons::ImageFormat;

// "PNG", "JPEG", "an image".
const char* FormatWords(ImageFormat format);

// Why the bytes are not a whole image of the format, or nothing for one that is. PNG and JPEG
// files are decoded whole, a row at a time, by libpng and libjpeg: a PNG file's chunks with
// their checksums and compressed data that inflates to exactly its header's size, a JPEG
// file's segments and a scan that decodes without a fault to its end. A picture too large to
// show (valkor::icons::IsTooLargeToShow by its header) is refused before anything is decoded.
// ByContent takes PNG and JPEG by their signatures, and GIF and BMP files as the host's image
// library would. Never throws.
std::optional<std::string> ImageFault(std::string_view bytes, ImageFormat format);

}  // namespace brenk::validate
