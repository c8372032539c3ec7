/*
 * Adds the texture to the common fill data, after checking that its name fits the host's field.
 */
#include "attribute_creation/ImageFillResource.hpp"

#include "attribute_creation/TextureBlock.hpp"

namespace valkor::ac::interop {

void ImageFillResource::FillFromModel(Model2APIImporterContext& context) {
    const ImageFillAttribute& fill = *ModelAttribute();
    if (!FitsTextureNameField(fill.textureName)) {
        Reject(TextureNameTooLong);
        return;
    }
    // The qualified call runs the base version; an unqualified one would recurse.
    FillResource::FillFromModel(context);
    WriteTexture(fill, KindRecord().texture);
}

}  // namespace valkor::ac::interop
