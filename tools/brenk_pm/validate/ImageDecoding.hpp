#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brenk::validate {

// The image format the add-on hands the host for an icon file, by its name as the add-on reads
// it: a lower-cased name ending in ".png" is PNG, in ".jpg" or ".jpeg" JPEG, anything else is
// left to the host to tell from the content.
enum class ImageFormat { Png, Jpeg, ByContent };

ImageFormat FormatOfName(std::string_view fileName);
// "PNG", "JPEG", "an image".
const char* FormatWords(ImageFormat format);

// Why the bytes are not a whole image of the format, or nothing for one that is. The file is
// read as a decoder reads it, without the pixels: a PNG file's signature, its chunks in order
// with their checksums, the header's size and kinds, the data's compression header and the
// end; a JPEG file's markers and segments, a frame of a size above 0, the scan's coded data and
// the end. ByContent takes PNG and JPEG by their signatures, and GIF and BMP files as the host's
// image library would. Never throws.
std::optional<std::string> ImageFault(std::string_view bytes, ImageFormat format);

}  // namespace brenk::validate
