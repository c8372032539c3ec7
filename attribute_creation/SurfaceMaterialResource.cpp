/*
 * Copies a surface material into the host's record and releases the texture image that may hang on
 * that record afterwards. Filling checks the texture name first, then copies the plain values,
 * resolves the fill to a project index and writes the texture block last.
 */
#include "attribute_creation/SurfaceMaterialResource.hpp"

#include <memory>

#include "attribute_creation/TextureBlock.hpp"

namespace valkor::ac::interop {

namespace {

API_ColorRGB HostColor(const ColorRGB& color) {
    return {color.red, color.green, color.blue};
}

}  // namespace

// Clearing the pointer keeps the record from referring to a deleted image while the base class is
// destroyed after this body. With no image attached the pointer is null and nothing is deleted.
SurfaceMaterialResource::~SurfaceMaterialResource() {
    // The host hands the attached image over to the caller.
    std::unique_ptr<API_TextureImage> attached(KindRecord().texture.image);
    KindRecord().texture.image = nullptr;
}

void SurfaceMaterialResource::FillFromModel(Model2APIImporterContext& context) {
    const SurfaceMaterialAttribute& material = *ModelAttribute();
    // Tested before IndexOfReference, so a rejected material does not bring its fill into the
    // project, and WriteTexture below can rely on a name that fits.
    if (!FitsTextureNameField(material.textureName)) {
        Reject(TextureNameTooLong);
        return;
    }
    API_MaterialType& record = KindRecord();
    record.materialType = material.materialType;
    record.ambientReflection = material.ambientReflection;
    record.diffuseReflection = material.diffuseReflection;
    record.specularReflection = material.specularReflection;
    record.transparency = material.transparency;
    record.shine = material.shine;
    record.transparencyAttenuation = material.transparencyAttenuation;
    record.emissionAttenuation = material.emissionAttenuation;
    record.surfaceColor = HostColor(material.surfaceColor);
    record.specularColor = HostColor(material.specularColor);
    record.emissionColor = HostColor(material.emissionColor);
    record.fillIndex = IndexOfReference(context, material.fill);
    record.fillPen = material.fillColor;
    WriteTexture(material, record.texture);
    record.textureInUse = true;
}

}  // namespace valkor::ac::interop
