#pragma once

#include <string>

#include "support/ApplicationContentObject.hpp"
#include "support/TypeErasedKey.hpp"
#include "ui/IconData.hpp"

namespace valkor::ac::dgx {

// The host's encoding code for an image file, by its name's ending in any letter case: 1 for
// ".png", 0 for ".jpg" and ".jpeg", 2 (told by the bytes) for anything else.
int ImageEncodingOf(const std::string& path);

// An image file made into a dialog icon: its bytes (ApplicationContentObject) and the icon
// decoded from them (IconData). Reads the whole file, so callers check its size first (as
// IconCache does).
class ContentIcon : public valkor::ApplicationContentObject, public IconData {
public:
    // `path` is UTF-8. A missing or empty file gives no content and an empty icon, and writes
    // "NOT FOUND: " and the path to standard error. `sizeKey` is empty (the image's own size)
    // or holds a glm::dvec2 (most width, most height) to shrink the image into; a key of any
    // other type throws std::bad_cast. Throws utf8::exception for a path that is not UTF-8.
    // A picture too large to show is not decoded (GetRefusedSize) and writes "Icon too large to
    // show: W × H: " and the path to standard error.
    ContentIcon(const std::string& path, const valkor::TypeErasedKey& sizeKey);
};

}  // namespace valkor::ac::dgx
