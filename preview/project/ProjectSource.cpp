/*
 * Translates a stored attribute of the project into the description a preview is drawn from, with
 * lines of computed figures for building materials and composites. DescribeProjectAttribute finds
 * the record and branches on its type; a composite then looks up its skins' building materials,
 * and a building material or surface its fill, in the same tables. In these nested references an
 * index below 1 means none, and one that finds no record leaves its part of the description empty
 * while the rest is still built.
 */
#include "preview/project/ProjectSource.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string_view>

#include "figures/Figures.hpp"
#include "figures/FiguresText.hpp"
#include "platform/simulator/AttributeTables.hpp"
#include "preview/Renderer.hpp"
#include "support/TextConversion.hpp"

namespace brenk::preview {

namespace {

using platform::AttributeType;
using platform::StoredAttribute;

// Bits to test with &, not values to compare: the first belongs to a composite's header flags, the
// other two to a skin's flags.
constexpr std::int16_t kWallUse = 1;
constexpr std::int16_t kCoreSkin = 2;
constexpr std::int16_t kFinishSkin = 32;

// Copies each 16-bit unit into one wchar_t, surrogate halves included, and leaves the conversion
// to ToUtf8Replacing.
std::string Utf8(std::u16string_view units) {
    return valkor::ToUtf8Replacing(std::wstring(units.begin(), units.end()));
}

// A fixed name field up to its first 0.
std::string FieldText(const GS::UniChar* field, std::size_t size) {
    // Without a 0 in the field, find returns its end and the whole field is the name, so nothing
    // beyond size is read.
    const GS::UniChar* end = std::find(field, field + size, u'\0');
    return Utf8(std::u16string_view(field, static_cast<std::size_t>(end - field)));
}

// Maps 0 to 1 onto 0 to 255, clamping first: 0.5 gives 127.5 and rounds to 128, 1.2 gives 255. The
// finite check comes first because clamp lets NaN through, and an infinite value gives 0 too.
std::uint8_t Component(double value) {
    return std::isfinite(value)
               ? static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0, 1.0) * 255.0))
               : 0;
}

// Fills in the name, angle and spacings for every subtype, then the kind and the parts that belong
// to it: line families, motif or texture.
FillDescription DescribeFillRecord(const StoredAttribute& stored) {
    const API_FilltypeType& fill = stored.record.fill;
    FillDescription described;
    described.name = Utf8(stored.name.Units());
    described.angle = fill.hatchAngle;
    described.spacingX = fill.hatchSpacingX;
    described.spacingY = fill.hatchSpacingY;
    switch (fill.subtype) {
        case platform::VectorFillSubtype: {
            const bool full = std::all_of(std::begin(fill.bitPattern), std::end(fill.bitPattern),
                                          [](std::uint8_t byte) { return byte == 0xFF; });
            // Solid needs both no lines and a bit pattern of all ones. A fill without lines but
            // with a gap in its pattern stays Vector, with no families.
            described.kind = stored.fillLines.empty() && full ? FillKind::Solid : FillKind::Vector;
            for (const API_FillLineEntry& line : stored.fillLines) {
                HatchFamily family{
                    line.angle, line.frequency, line.offsetLine, {line.offset.x, line.offset.y}, {},
                    {}};
                // The line's parts are dash, gap pairs from its offset in doubles on.
                const auto first = static_cast<std::size_t>(std::max(0, line.partOffset / 2));
                // Both fields count doubles, two to a pair: an offset of 6 and a count of 4 give
                // first 3 and pairs 2, so entries 3 and 4. Negative values are raised to 0 before
                // the cast to unsigned, where they would become huge.
                const auto pairs = static_cast<std::size_t>(std::max(0, line.partCount / 2));
                // A range that does not lie wholly within the table is skipped, and the family is
                // kept without dashes. The example above needs at least 5 entries.
                if (line.partOffset >= 0 && first + pairs <= stored.linePartLengths.size()) {
                    for (std::size_t i = first; i < first + pairs; ++i) {
                        family.dashes.push_back(stored.linePartLengths[i].dash);
                        family.gaps.push_back(stored.linePartLengths[i].gap);
                    }
                }
                described.families.push_back(std::move(family));
            }
            break;
        }
        case platform::SymbolFillSubtype:
            described.kind = FillKind::Symbol;
            for (const API_SymbolLineEntry& line : stored.symbolLines) {
                described.motif.push_back({{line.begin.x, line.begin.y}, {line.end.x, line.end.y}});
            }
            break;
        case platform::ImageFillSubtype:
            described.kind = FillKind::Image;
            described.textureName = FieldText(fill.texture.name, platform::NameFieldUnits);
            described.textureWidth = fill.texture.sizeX;
            described.textureHeight = fill.texture.sizeY;
            break;
        // Any other subtype keeps the kind that FillDescription starts with.
        default:
            break;
    }
    return described;
}

std::optional<FillDescription> FillAt(const platform::AttributeTables& tables, std::int16_t index) {
    const StoredAttribute* fill = index >= 1 ? tables.Find(AttributeType::Fill, index) : nullptr;
    return fill != nullptr ? std::optional<FillDescription>(DescribeFillRecord(*fill))
                           : std::nullopt;
}

BuildingMaterialDescription DescribeMaterialRecord(const platform::AttributeTables& tables,
                                                   const StoredAttribute& stored) {
    const API_BuildingMaterialType& material = stored.record.buildingMaterial;
    return {Utf8(stored.name.Units()), FillAt(tables, material.cutFillIndex), material.cutFillPen,
            material.cutFillBackgroundPen};
}

// The figures' lines, without the reasons that the embodied figures are missing: no record of
// the project holds them, which one line says instead.
std::vector<std::string> ProjectFiguresLines(const figures::StructureInput& structure) {
    figures::Figures computed = figures::ComputeFigures(structure);
    // Matches the exact ending of each reason, so this must follow any change of wording where the
    // reasons are made. Other missing values stay listed.
    std::erase_if(computed.missing, [](const std::string& reason) {
        return reason.ends_with(": no embodied energy") || reason.ends_with(": no embodied carbon");
    });
    std::vector<std::string> lines = figures::FiguresLines(computed);
    lines.push_back("(the project's records hold no embodied energy or carbon)");
    return lines;
}

// Takes 0 as not given, so the figures see an absent value and do not calculate with a zero
// conductivity, density or heat capacity.
std::optional<double> Given(double value) {
    return value != 0.0 ? std::optional<double>(value) : std::nullopt;
}

figures::MaterialValues ValuesOf(const StoredAttribute& stored) {
    const API_BuildingMaterialType& material = stored.record.buildingMaterial;
    figures::MaterialValues values;
    values.name = Utf8(stored.name.Units());
    values.thermalConductivity = Given(material.thermalConductivity);
    values.density = Given(material.density);
    values.heatCapacity = Given(material.heatCapacity);
    return values;
}

const StoredAttribute* MaterialAt(const platform::AttributeTables& tables, std::int16_t index) {
    return index >= 1 ? tables.Find(AttributeType::BuildingMaterial, index) : nullptr;
}

// Builds two things in one pass over the skins: the section to draw and the input for the figures.
// Both get a layer for each skin, in the same order and with the same thickness.
ProjectAttributePreview DescribeComposite(const platform::AttributeTables& tables,
                                          const StoredAttribute& stored) {
    CompositeDescription composite;
    composite.name = Utf8(stored.name.Units());
    const std::int16_t uses = stored.record.header.flags;
    // The wall bit decides even when others are set, and no bits at all count as a wall: flags of
    // 0, 1 or 3 give Wall, 2 gives Slab.
    composite.layout =
        (uses & kWallUse) != 0 || uses == 0 ? SectionLayout::Wall : SectionLayout::Slab;
    figures::StructureInput structure{composite.name, {}};
    for (const API_SkinEntry& skin : stored.skins) {
        SkinDescription layer;
        figures::LayerInput input;
        // A skin whose material is not found is still added below with its thickness, so the
        // section and its total keep their true width.
        if (const StoredAttribute* material = MaterialAt(tables, skin.buildingMaterialIndex)) {
            layer.material = DescribeMaterialRecord(tables, *material);
            input.material = ValuesOf(*material);
        }
        layer.thickness = skin.thickness;
        layer.core = (skin.flags & kCoreSkin) != 0;
        layer.finish = (skin.flags & kFinishSkin) != 0;
        layer.endFacePen = skin.endFacePen;
        input.thickness = skin.thickness;
        composite.skins.push_back(std::move(layer));
        structure.layers.push_back(std::move(input));
    }
    for (const API_SkinLineEntry& line : stored.skinLines) {
        composite.faceLinePens.push_back(line.pen);
    }
    return {std::move(composite), ProjectFiguresLines(structure)};
}

}  // namespace

// Gives nullopt when the tables have no record of that type and index. The figures' lines are
// empty for fills and surfaces.
std::optional<ProjectAttributePreview> DescribeProjectAttribute(
    const platform::AttributeTables& tables, AttributeType type, std::int16_t index) {
    const StoredAttribute* stored = tables.Find(type, index);
    if (stored == nullptr) {
        return std::nullopt;
    }
    switch (type) {
        case AttributeType::Fill:
            return ProjectAttributePreview{DescribeFillRecord(*stored), {}};
        case AttributeType::SurfaceMaterial: {
            const API_MaterialType& material = stored->record.material;
            SurfaceDescription surface{
                Utf8(stored->name.Units()),
                {Component(material.surfaceColor.red), Component(material.surfaceColor.green),
                 Component(material.surfaceColor.blue)},
                FillAt(tables, material.fillIndex),
                material.fillPen};
            return ProjectAttributePreview{std::move(surface), {}};
        }
        case AttributeType::BuildingMaterial: {
            // A building material has no thickness of its own, so its figures are worked out for a
            // single layer of kBuildingMaterialLayer, which the first line states in millimetres.
            figures::StructureInput layer{Utf8(stored->name.Units()),
                                          {{ValuesOf(*stored), kBuildingMaterialLayer}}};
            std::vector<std::string> lines{"As a layer of " + Millimetres(kBuildingMaterialLayer) +
                                           " mm:"};
            // The returned vector lives until the loop ends, so its strings can be moved out.
            for (std::string& line : ProjectFiguresLines(layer)) {
                lines.push_back(std::move(line));
            }
            return ProjectAttributePreview{DescribeMaterialRecord(tables, *stored),
                                           std::move(lines)};
        }
        case AttributeType::Composite:
            return DescribeComposite(tables, *stored);
    }
    // Reached only by a type value that has no case above. The switch has no default, which lets a
    // compiler warn when an enumerator is added.
    return std::nullopt;
}

}  // namespace brenk::preview
