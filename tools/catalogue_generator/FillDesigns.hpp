#pragma once

#include <string>

#include "tools/catalogue_generator/CatalogueModel.hpp"
#include "tools/catalogue_generator/SampleRecipes.hpp"

// The drawings of the sample's fills: cut hatches of the materials, plan hatches of the laying
// patterns, and the image fills of coloured products.
namespace brenk::generator::sample {

std::string CutFillName(const MaterialRecipe& material);
std::string LayoutFillName(const LayoutRecipe& layout);
std::string ImageFillName(const MaterialRecipe& material, const ColourRecipe& colour);
// Texture file name of a material in a colour; without a colour, of the material itself.
std::string TextureName(const MaterialRecipe& material, const ColourRecipe* colour);

// A solid fill: the loaders skip it, but a real export always has one.
FillSpec SolidFill();
FillSpec CutFill(const MaterialRecipe& material);
FillSpec LayoutFill(const LayoutRecipe& layout);
FillSpec ImageFill(const MaterialRecipe& material, const ColourRecipe& colour);

}  // namespace brenk::generator::sample
