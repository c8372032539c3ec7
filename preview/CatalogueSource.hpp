#pragma once

#include "preview/AttributeDescription.hpp"

namespace valkor::ac {
class Attribute;
class BuildingMaterialAttribute;
class CompositeAttribute;
class FillAttribute;
class SurfaceMaterialAttribute;
}  // namespace valkor::ac

// The catalogue's attribute model as a source of previews. Names become UTF-8 (a unit that is no
// UTF-16 shows as U+FFFD); references that are empty stay empty.
namespace brenk::preview {

// A vector fill's line families, a symbol fill's motif, an image fill's texture; a vector fill
// without lines whose bit pattern is all set, and a fill of no concrete kind, are solid.
FillDescription DescribeFill(const valkor::ac::FillAttribute& fill);
SurfaceDescription DescribeSurface(const valkor::ac::SurfaceMaterialAttribute& surface);
BuildingMaterialDescription DescribeBuildingMaterial(
    const valkor::ac::BuildingMaterialAttribute& material);
// A wall's section when the composite may be a wall or is of no use at all, else a slab's.
CompositeDescription DescribeComposite(const valkor::ac::CompositeAttribute& composite);
// One skin of `material`, `thickness` metres thick, taken as the core, named after the material.
CompositeDescription DescribeBasicStructure(const valkor::ac::BuildingMaterialAttribute& material,
                                            double thickness, SectionLayout layout);
// Whichever of the above the attribute's kind is.
AttributeDescription Describe(const valkor::ac::Attribute& attribute);

}  // namespace brenk::preview
