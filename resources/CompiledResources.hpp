#pragma once

#include <cstddef>
#include <span>

namespace brenk::resources {

// The add-on's compiled resources (texts, identifier, dialog, pictures and icons) as one
// resource image, for platform::resources::RegisterModule. The bytes are constant data of the
// program: valid for its whole run, never to be freed.
std::span<const std::byte> CompiledImage();

}  // namespace brenk::resources
