/*
 * Copies the texture settings that image fills and surface materials have in common from the model
 * into a host record.
 */
#include "attribute_creation/TextureBlock.hpp"

#include "attributes/ImageFillAttribute.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"
#include "platform/host/FixedText.hpp"
#include "platform/host/UniString.hpp"

namespace valkor::ac::interop {

bool FitsTextureNameField(const std::wstring& textureName) {
    // Counts wide-character units, not letters: a name of 255 units passes and one of 256 does
    // not.
    return textureName.size() <= platform::LongestNameUnits;
}

template <class Model>
void WriteTexture(const Model& model, API_Texture& texture) {
    platform::CopyToFixedField(GS::UniString(model.textureName), texture.name);
    texture.status = model.textureStatus;
    texture.sizeX = model.textureSizeX;
    texture.sizeY = model.textureSizeY;
    texture.rotation = model.textureRotation;
}

// The template's body is visible only in this source file, so a further model type needs its own
// instantiation here or the program will not link.
template void WriteTexture<ImageFillAttribute>(const ImageFillAttribute&, API_Texture&);
template void WriteTexture<SurfaceMaterialAttribute>(const SurfaceMaterialAttribute&, API_Texture&);

}  // namespace valkor::ac::interop
