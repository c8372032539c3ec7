/*
 * Creates attributes one at a time, kind by kind, each from a record that holds little more than
 * its type and name. Create owns the memory attached to a record and frees it whether or not the
 * host accepts the attribute. The first refusal ends the whole fill with an exception, and nothing
 * here removes the attributes created before it.
 */
#include "bench/ProjectAttributes.hpp"

#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>

#include "platform/host/AttributeRecords.hpp"
#include "platform/host/GSErrCode.hpp"
#include "platform/host/Handle.hpp"
#include "platform/host/UniString.hpp"

namespace brenk::bench {

namespace {

using platform::AttributeType;

void Create(platform::Host& host, AttributeType type, const std::string& name) {
    API_AttributeRecord record;
    // Fields not set below must read as zero or null, since the declaration alone leaves the
    // record uninitialised.
    std::memset(&record, 0, sizeof record);
    API_AttributeDefinitions definitions{};
    GS::UniString nameText(name);
    record.header.type = type;
    // The record holds only the address of nameText, which therefore has to live until
    // CreateAttribute returns.
    record.header.nameText = &nameText;
    switch (type) {
        case AttributeType::Fill:
            record.fill.subtype = platform::ImageFillSubtype;
            break;
        case AttributeType::Composite:
            record.composite.skinCount = 1;
            // The total has to agree with the skins: here the single skin is 0.3 thick. One skin
            // has a line on either side, hence two line entries.
            record.composite.totalThickness = 0.3;
            definitions.skins = GS::NewHandleOf<API_SkinEntry>(1);
            GS::HandleItems<API_SkinEntry>(definitions.skins)[0] = {1, 1, 0, 0.3};
            definitions.skinLines = GS::NewHandleOf<API_SkinLineEntry>(2);
            break;
        case AttributeType::SurfaceMaterial:
        case AttributeType::BuildingMaterial:
            break;
    }
    const GSErrCode result = host.CreateAttribute(&record, &definitions);
    // Both clean-ups come before the result is checked, so that the throw below cannot leak the
    // handles or the texture image.
    host.ReleaseDefinitions(&definitions);
    if (type == AttributeType::SurfaceMaterial) {
        // The host may hand over a texture image; it is the caller's.
        const std::unique_ptr<API_TextureImage> attached(record.material.texture.image);
    }
    if (result != NoError) {
        throw std::runtime_error("The host refused to create " + name + ": " +
                                 platform::ErrorName(result));
    }
}

}  // namespace

void AddProjectAttributes(platform::Host& host, std::size_t perKind) {
    const struct {
        AttributeType type;
        const char* kind;
    } kinds[] = {{AttributeType::Fill, "fill"},
                 {AttributeType::SurfaceMaterial, "surface"},
                 {AttributeType::BuildingMaterial, "building material"},
                 {AttributeType::Composite, "composite"}};
    for (const auto& [type, kind] : kinds) {
        const std::string prefix = std::string("Benchmark ") + kind + " ";
        for (std::size_t n = 1; n <= perKind; ++n) {
            Create(host, type, prefix + std::to_string(n));
        }
    }
}

}  // namespace brenk::bench
