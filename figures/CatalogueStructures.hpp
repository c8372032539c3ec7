#pragma once

#include <optional>
#include <string_view>

#include "figures/Figures.hpp"

namespace valkor::ac {
class AttributeDatabase;
class BuildingMaterialAttribute;
class CompositeAttribute;
}  // namespace valkor::ac

namespace brenk {
class ProductVariation;
}  // namespace brenk

// The catalogue's attribute model as a source of structures.
namespace brenk::figures {

// The attribute file's values of `material`. The loader stores 0 for a value the file leaves
// empty (and for the embodied values it does not give), and no material has 0 of any of them, so
// 0 counts as not given.
MaterialValues MaterialValuesOf(const valkor::ac::BuildingMaterialAttribute& material);

// The composite's skins in file order, each skin's thickness in metres as the file gives it.
StructureInput CompositeStructure(const valkor::ac::CompositeAttribute& composite);

// One layer of `material`, `thickness` metres thick.
StructureInput BasicStructure(const valkor::ac::BuildingMaterialAttribute& material,
                              double thickness);

// The heat flow of the structure a usage (usage_kind) builds: walls horizontal, roofs upward,
// slabs and meshes downward (a mesh lies on the ground like a slab); empty for the usages that
// build no structure.
std::optional<HeatFlow> HeatFlowOfUsage(int usage);

enum class StructureKind { Basic, Composite };

// "basic", "composite".
std::string_view StructureKindName(StructureKind kind);

// What a variation's usage builds, chosen as the create action chooses it. The attributes are
// those of the database it was chosen from.
struct VariationStructure {
    StructureKind kind = StructureKind::Basic;
    // Basic: the building material, `thickness` metres thick (the variation's centimetres).
    const valkor::ac::BuildingMaterialAttribute* buildingMaterial = nullptr;
    double thickness = 0.0;
    // Composite: the variation's first composite.
    const valkor::ac::CompositeAttribute* composite = nullptr;
};

// The structure the create action gives the usage's tool (wall, slab, roof: the building
// material with the variation's thickness, or else the first composite; mesh: the building
// material with the thickness), looked up in `attributes` by name. Empty when the usage builds
// none: another usage, a building material without a thickness above 0, or no attribute found.
// What else the tool needs (a surface material) does not change the structure and is not asked.
std::optional<VariationStructure> ChooseVariationStructure(
    const valkor::ac::AttributeDatabase& attributes, const ProductVariation& variation, int usage);

}  // namespace brenk::figures
