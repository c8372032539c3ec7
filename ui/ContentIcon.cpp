/*
 * Makes a dialog icon out of an image file in one constructor call. The bytes come from the
 * content base, and IconData decodes them with the encoding told by the path's ending and the size
 * limit held in the key.
 */
#include "ui/ContentIcon.hpp"

#include <cstddef>
#include <glm/vec2.hpp>
#include <iostream>
#include <optional>

#include "icon_rules/ImageHeader.hpp"
#include "platform/graphics/NativeImage.hpp"

namespace valkor::ac::dgx {

namespace {

std::optional<glm::dvec2> SizeOf(const valkor::TypeErasedKey& sizeKey) {
    if (sizeKey.IsEmpty()) {
        return std::nullopt;
    }
    // A reference cast, so that a key of another type throws std::bad_cast.
    return dynamic_cast<const valkor::TypeErasedKey::Model<glm::dvec2>&>(sizeKey.GetConcept())
        .Value();
}

}  // namespace

int ImageEncodingOf(const std::string& path) {
    switch (valkor::icons::FormatOfName(path)) {
        case valkor::icons::ImageFormat::Png:
            return NewDisplay::NativeImage::PngEncoding;
        case valkor::icons::ImageFormat::Jpeg:
            return NewDisplay::NativeImage::JpegEncoding;
        case valkor::icons::ImageFormat::ByContent:
            break;
    }
    return NewDisplay::NativeImage::OtherEncoding;
}

// The bases are initialised in the order the class declares them, so the content is loaded before
// GetContent and GetSize are passed to IconData.
ContentIcon::ContentIcon(const std::string& path, const valkor::TypeErasedKey& sizeKey)
    : valkor::ApplicationContentObject(path),
      IconData(GetContent(), static_cast<std::size_t>(GetSize()), ImageEncodingOf(path),
               SizeOf(sizeKey)) {
    // The object is still built for a refused picture; IconCache asks GetRefusedSize again and
    // drops it.
    if (const auto& refused = GetRefusedSize()) {
        std::cerr << "Icon too large to show: " << refused->width << " × " << refused->height
                  << ": " << path << std::endl;
    }
}

}  // namespace valkor::ac::dgx
