#pragma once

#include <functional>
#include <nlohmann/json.hpp>

#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "attributes/FillAttribute.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"
#include "catalogue/ProductDBElement.hpp"
#include "catalogue/ProductVariation.hpp"

// One entry of a loaded catalogue as a JSON object, its members in a fixed order, wide texts as
// UTF-8 (an unpaired surrogate throws utf8::invalid_utf16). What an entry refers to is written by
// the caller's rule: a position for a document of the whole catalogue, a name or an identifier
// for a comparison of two.
namespace brenk::catalogue_json {

using Json = nlohmann::ordered_json;

// The value that stands for a referenced attribute; called with null for an empty reference.
using AttributeReference = std::function<Json(const valkor::ac::Attribute* referenced)>;

// "kind", "name", "pattern", "flags", "spacingX", "spacingY", "angle", then the kind's own
// members ("c1", "c2", "lines" or the texture's).
Json FillJson(const valkor::ac::FillAttribute& fill);
// "name", "guid", the material's values; "fill" by `reference`.
Json SurfaceMaterialJson(const valkor::ac::SurfaceMaterialAttribute& material,
                         const AttributeReference& reference);
// "name", "guid", the material's values; "cutFill" and "cutMaterial" by `reference`.
Json BuildingMaterialJson(const valkor::ac::BuildingMaterialAttribute& material,
                          const AttributeReference& reference);
// "name", "flags", "totalThickness", "skins" (each skin's "buildingMaterial" by `reference`),
// "lineComponents".
Json CompositeJson(const valkor::ac::CompositeAttribute& composite,
                   const AttributeReference& reference);

// "id" and "name" of a colour, a layout or the head of a tree element.
Json PairJson(const IdNamePair& pair);
// "id", "name" and "icon" of any tree element.
Json HeadJson(const ProductDBElement& element);
// What a variation holds beyond its head and its place in the tree: "thickness", "tooltip",
// "color", "layout", "usages" (their tokens), "bitmap2DEnabled", "empty2DEnabled",
// "attributeIds".
Json VariationValuesJson(const ProductVariation& variation);

}  // namespace brenk::catalogue_json
