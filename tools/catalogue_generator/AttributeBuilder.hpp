#pragma once

#include <map>
#include <string>
#include <vector>

#include "tools/catalogue_generator/CatalogueModel.hpp"
#include "tools/catalogue_generator/SampleRecipes.hpp"

namespace brenk::generator::sample {

// Builds the sample's attribute file while the variations are made: each call returns the name
// of the attribute a variation refers to and adds the attribute (and those it refers to) the
// first time it is asked for. The fixed part (solid fill, cut fills of every material, plan fills
// of every laying pattern, the auxiliary materials of the composites) is added on construction.
class AttributeBuilder {
public:
    AttributeBuilder();

    // Surface of a material in a catalogue colour, hatched with a laying pattern's plan fill. The
    // start-up binds each variation's plan fill to its surface, so variations of different
    // patterns need surfaces of their own; the basic pattern's is the colour's plain surface.
    std::string Surface(const MaterialRecipe& material, const ColourRecipe& colour,
                        const LayoutRecipe& layout);
    std::string ImageFill(const MaterialRecipe& material, const ColourRecipe& colour);
    // The building material of a product; its cut surface is the product's first colour.
    std::string ProductMaterial(const ProductRecipe& product);
    // The composite structures of a product in one thickness (centimetres); none for
    // Structure::None.
    std::vector<std::string> Composites(const ProductRecipe& product, double thickness);

    AttributeSet Take() { return std::move(attributes); }

private:
    struct Layer;

    int AddFill(FillSpec fill);
    int SurfaceIndex(const MaterialRecipe& material, const ColourRecipe* colour,
                     const LayoutRecipe* layout = nullptr);
    int AddBuildingMaterial(const std::string& name, const std::string& id,
                            const std::string& description, const MaterialRecipe& material,
                            int cutMaterial);
    std::string Composite(const ProductRecipe& product, double thickness, const char* variant,
                          const char* flags, const std::vector<Layer>& layers);

    AttributeSet attributes;
    std::map<std::string, int> fills;
    std::map<std::string, int> surfaces;
    std::map<std::string, int> buildingMaterials;
    std::map<std::string, int> composites;
};

}  // namespace brenk::generator::sample
