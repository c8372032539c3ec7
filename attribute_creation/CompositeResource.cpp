/*
 * Turns a composite's skins and skin lines into the host's record and the two lists in its
 * definition block. Entries are gathered in plain vectors first, because resolving a skin's
 * building material can import further attributes and throw; the host lists are made only after
 * every entry is complete.
 */
#include "attribute_creation/CompositeResource.hpp"

#include <cstdint>
#include <vector>

#include "support/ValkorException.hpp"

namespace valkor::ac::interop {

void CompositeResource::FillFromModel(Model2APIImporterContext& context) {
    const CompositeAttribute& composite = *ModelAttribute();
    API_CompWallType& record = KindRecord();
    record.head.flags = LowBits(composite.flags);
    record.totalThickness = composite.totalThickness;
    if (composite.LineComponents().size() != platform::SkinLineCount(composite.Skins().size())) {
        throw ValkorException("boost::size(a.LineComponents()) != c.nComps + 1");
    }
    if (composite.Skins().size() > platform::MostSkins) {
        Reject(TooManySkins);
        return;
    }
    // Exact thanks to the MostSkins check; 32768 skins would wrap to -32768.
    record.skinCount = static_cast<std::int16_t>(composite.Skins().size());

    std::vector<API_SkinEntry> skins;
    skins.reserve(composite.Skins().size());
    for (const CompositeSkin& skin : composite.Skins()) {
        API_SkinEntry& entry = skins.emplace_back();
        entry.buildingMaterialIndex = IndexOfReference(context, skin.buildingMaterial);
        entry.endFacePen = static_cast<std::int16_t>(skin.endFacePen);
        entry.flags = static_cast<std::int16_t>(skin.flags);
        entry.thickness = skin.thickness;
    }
    std::vector<API_SkinLineEntry> lines;
    lines.reserve(composite.LineComponents().size());
    for (const CompositeLineComponent& line : composite.LineComponents()) {
        API_SkinLineEntry& entry = lines.emplace_back();
        entry.lineTypeIndex = static_cast<std::int16_t>(line.lineType);
        entry.pen = static_cast<std::int16_t>(line.pen);
    }
    SetList(Definitions().skins, skins);
    SetList(Definitions().skinLines, lines);
}

}  // namespace valkor::ac::interop
