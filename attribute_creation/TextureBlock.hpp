#pragma once

#include <string>

#include "platform/host/AttributeRecords.hpp"
#include "platform/host/HostLimits.hpp"

namespace valkor::ac::interop {

// The report line's text for a texture name the host's field cannot hold, up to the attribute's
// name. Such a name is not cut: a fill or material with another texture would be a wrong one.
inline constexpr const char* TextureNameTooLong =
    "Texture name too long for the host (at most 255 UTF-16 units) in attribute: ";
static_assert(platform::LongestNameUnits == 255, "TextureNameTooLong states the width");

// Whether the UTF-16 name fits the host's texture name field with its terminating 0.
bool FitsTextureNameField(const std::wstring& textureName);

// Writes the texture part of an image fill or surface material (name, status, tile size,
// rotation) into the record's texture block; the name must fit (FitsTextureNameField).
template <class Model>
void WriteTexture(const Model& model, API_Texture& texture);

}  // namespace valkor::ac::interop
