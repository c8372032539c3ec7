/*
 * Turns an image file into a dialog icon: the file name's ending picks the encoding, the loaded
 * bytes are decoded with it, and the result is shrunk if the key holds a size.
 */
#include "ui/ContentIcon.hpp"

#include <boost/algorithm/string/case_conv.hpp>
#include <boost/algorithm/string/predicate.hpp>
#include <cstddef>
#include <glm/vec2.hpp>

#include "platform/graphics/NativeImage.hpp"

namespace valkor::ac::dgx {

int ImageEncodingOf(const std::string& path) {
    const std::string lower = boost::algorithm::to_lower_copy(path);
    if (boost::algorithm::ends_with(lower, ".png")) {
        return NewDisplay::NativeImage::PngEncoding;
    }
    if (boost::algorithm::ends_with(lower, ".jpg") || boost::algorithm::ends_with(lower, ".jpeg")) {
        return NewDisplay::NativeImage::JpegEncoding;
    }
    return NewDisplay::NativeImage::OtherEncoding;
}

// ApplicationContentObject must stay the first of these two bases, since IconData's arguments call
// its GetContent and GetSize, which need the file already loaded.
ContentIcon::ContentIcon(const std::string& path, const valkor::TypeErasedKey& sizeKey)
    : valkor::ApplicationContentObject(path),
      IconData(GetContent(), static_cast<std::size_t>(GetSize()), ImageEncodingOf(path)) {
    if (sizeKey.IsEmpty()) {
        return;
    }
    // A reference cast, so that a key of another type throws std::bad_cast.
    const auto& size =
        dynamic_cast<const valkor::TypeErasedKey::Model<glm::dvec2>&>(sizeKey.GetConcept());
    FitInto(size.Value().x, size.Value().y);
}

}  // namespace valkor::ac::dgx
