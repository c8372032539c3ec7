/*
 * Translates the catalogue's attribute objects into plain description values for the drawing code.
 * Describe finds the concrete kind by dynamic_cast and hands over to the matching function, and
 * those nest: a composite describes the material of each skin, a material its cut fill, a surface
 * its fill. Pens stay numbers, and lengths and angles are passed on unchecked, so unusable values
 * are dealt with when drawing. The functions share no state and only read their arguments.
 */
#include "preview/CatalogueSource.hpp"

#include <algorithm>
#include <cmath>

#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "attributes/ImageFillAttribute.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"
#include "attributes/SymbolFillAttribute.hpp"
#include "attributes/VectorFillAttribute.hpp"
#include "support/TextConversion.hpp"

namespace brenk::preview {

namespace {

constexpr std::int32_t kWallUse = 1;
// Bits of a skin's flags, not of the composite's as above. They are tested separately, so flags of
// 34 make a skin both core and finish.
constexpr std::int32_t kCoreSkin = 2;
constexpr std::int32_t kFinishSkin = 32;

// Maps a channel from 0..1 to 0..255 by rounding: 0.5 gives 127.5 and so 128. Clamping before the
// narrowing cast keeps 1.2 at 255 instead of letting it wrap.
std::uint8_t Component(double value) {
    // Has to come before the clamp, which would let NaN through to lround; an infinity gives 0
    // here as well, not 255.
    if (!std::isfinite(value)) {
        return 0;
    }
    return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0));
}

Vector2 Of(const glm::dvec2& v) {
    return {v.x, v.y};
}

}  // namespace

// Name, angle and spacings are taken over for every kind; the concrete class decides which pattern
// members are filled. If no cast matches, kind keeps the default of FillDescription.
FillDescription DescribeFill(const valkor::ac::FillAttribute& fill) {
    FillDescription described;
    described.name = valkor::ToUtf8Replacing(fill.name);
    described.angle = fill.angle;
    described.spacingX = fill.spacingX;
    described.spacingY = fill.spacingY;
    if (const auto* vector = dynamic_cast<const valkor::ac::VectorFillAttribute*>(&fill)) {
        const bool full = std::all_of(fill.pattern.begin(), fill.pattern.end(),
                                      [](std::uint8_t byte) { return byte == 0xFF; });
        // One clear bit in the pattern is enough to keep a fill without lines as Vector; it then
        // has no families and draws nothing.
        described.kind = vector->lines.empty() && full ? FillKind::Solid : FillKind::Vector;
        for (const valkor::ac::VectorFillLine& line : vector->lines) {
            // The values go in by position, so this depends on the order of HatchFamily's members.
            described.families.push_back(HatchFamily{line.angle, line.frequency, line.offsetLine,
                                                     Of(line.offset), line.dashes, line.gaps});
        }
    } else if (const auto* symbol = dynamic_cast<const valkor::ac::SymbolFillAttribute*>(&fill)) {
        described.kind = FillKind::Symbol;
        for (const valkor::ac::SymbolFillLine& line : symbol->lines) {
            described.motif.push_back(MotifSegment{Of(line.begin), Of(line.end)});
        }
    } else if (const auto* image = dynamic_cast<const valkor::ac::ImageFillAttribute*>(&fill)) {
        described.kind = FillKind::Image;
        described.textureName = valkor::ToUtf8Replacing(image->textureName);
        described.textureWidth = image->textureSizeX;
        described.textureHeight = image->textureSizeY;
    }
    return described;
}

SurfaceDescription DescribeSurface(const valkor::ac::SurfaceMaterialAttribute& surface) {
    SurfaceDescription described;
    described.name = valkor::ToUtf8Replacing(surface.name);
    described.colour = {Component(surface.surfaceColor.red), Component(surface.surfaceColor.green),
                        Component(surface.surfaceColor.blue)};
    if (surface.fill) {
        described.fill = DescribeFill(*surface.fill);
    }
    // Despite its name, fillColor is used as a pen number: the renderer looks it up with PenOf.
    described.fillPen = surface.fillColor;
    return described;
}

BuildingMaterialDescription DescribeBuildingMaterial(
    const valkor::ac::BuildingMaterialAttribute& material) {
    BuildingMaterialDescription described;
    described.name = valkor::ToUtf8Replacing(material.name);
    if (material.cutFill) {
        described.cutFill = DescribeFill(*material.cutFill);
    }
    described.cutFillPen = material.cutFillPen;
    described.backgroundPen = material.cutFillBackgroundPen;
    return described;
}

CompositeDescription DescribeComposite(const valkor::ac::CompositeAttribute& composite) {
    CompositeDescription described;
    described.name = valkor::ToUtf8Replacing(composite.name);
    // Flags of 0 count as a wall; otherwise only bit 1 decides, so 3 gives Wall and 2 or 4 gives
    // Slab.
    described.layout = (composite.flags & kWallUse) != 0 || composite.flags == 0
                           ? SectionLayout::Wall
                           : SectionLayout::Slab;
    for (const valkor::ac::CompositeSkin& skin : composite.skins) {
        SkinDescription layer;
        // A skin without a material still gets its entry, so that its thickness counts and the
        // face pens stay in step; the section shows it as a white band.
        if (skin.buildingMaterial) {
            layer.material = DescribeBuildingMaterial(*skin.buildingMaterial);
        }
        layer.thickness = skin.thickness;
        layer.core = (skin.flags & kCoreSkin) != 0;
        layer.finish = (skin.flags & kFinishSkin) != 0;
        layer.endFacePen = skin.endFacePen;
        described.skins.push_back(std::move(layer));
    }
    // Faces lie before, between and after the skins, so n skins go with n + 1 pens. The counts are
    // not compared here; when drawing, a face without an entry takes pen 1.
    for (const valkor::ac::CompositeLineComponent& line : composite.lineComponents) {
        described.faceLinePens.push_back(line.pen);
    }
    return described;
}

// Builds the description of a composite with a single skin, so that the section drawing needs no
// second path for it.
CompositeDescription DescribeBasicStructure(const valkor::ac::BuildingMaterialAttribute& material,
                                            double thickness, SectionLayout layout) {
    CompositeDescription described;
    described.name = valkor::ToUtf8Replacing(material.name);
    described.layout = layout;
    described.basic = true;
    SkinDescription skin;
    skin.material = DescribeBuildingMaterial(material);
    skin.thickness = thickness;
    skin.core = true;
    skin.endFacePen = 1;
    described.skins.push_back(std::move(skin));
    // One skin has two faces, hence two pens.
    described.faceLinePens = {1, 1};
    return described;
}

AttributeDescription Describe(const valkor::ac::Attribute& attribute) {
    // One test covers the vector, symbol and image fills, which DescribeFill then tells apart.
    if (const auto* fill = dynamic_cast<const valkor::ac::FillAttribute*>(&attribute)) {
        return DescribeFill(*fill);
    }
    if (const auto* surface =
            dynamic_cast<const valkor::ac::SurfaceMaterialAttribute*>(&attribute)) {
        return DescribeSurface(*surface);
    }
    if (const auto* material =
            dynamic_cast<const valkor::ac::BuildingMaterialAttribute*>(&attribute)) {
        return DescribeBuildingMaterial(*material);
    }
    if (const auto* composite = dynamic_cast<const valkor::ac::CompositeAttribute*>(&attribute)) {
        return DescribeComposite(*composite);
    }
    // An attribute of some other kind gives a fill with just its name set, so the caller gets a
    // value to draw and no error.
    FillDescription none;
    none.name = valkor::ToUtf8Replacing(attribute.name);
    return none;
}

}  // namespace brenk::preview
