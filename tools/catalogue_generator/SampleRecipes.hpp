#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "tools/catalogue_generator/CatalogueModel.hpp"

// The hand-designed content of the sample catalogue: vocabularies, materials and the product
// tree as recipes. SampleCatalogue turns them into variations and attributes.
namespace brenk::generator::sample {

// How the 2D hatch of a laying pattern is drawn.
enum class HatchStyle { Plain, Bond, Cross, Random, Herringbone, Parquet, Row, Diagonal, Crown };

struct ColourRecipe {
    const char* id;
    const char* name;
    Rgb rgb;
};

struct LayoutRecipe {
    const char* id;
    const char* name;
    HatchStyle style;
    double moduleX;  // metres: length and height of one laid unit in plan
    double moduleY;
};

struct MaterialRecipe {
    const char* key;   // ASCII, used in texture names
    const char* name;  // as in attribute names
    int cutStrokes;    // how dense the cut symbol fill is
    double thermalConductivity;
    double density;
    double heatCapacity;
    double embodiedEnergy;
    double embodiedCarbon;
    int connectionPriority;
    Rgb rgb;  // the material's own surface colour, for surfaces without a catalogue colour
};

// Building materials that composites need besides the products themselves.
struct AuxiliaryMaterialRecipe {
    const char* key;
    const char* name;
    const char* id;
    const char* description;
    const char* material;  // MaterialRecipe::key
};

// Which composite structures a product gets.
enum class Structure {
    None,
    MasonryWall,
    PartitionWall,
    FacingWall,
    Floor,
    Paving,
    Roof,
    Retaining,
    Fence
};

struct ProductRecipe {
    std::string id;  // never contains '_' (copies append "_<n>")
    std::string name;
    std::string slug;                  // web page below the catalogue site; empty for none
    std::string material;              // MaterialRecipe::key
    std::vector<double> thicknesses;   // centimetres; one variation per thickness, colour, layout
    std::vector<std::string> colours;  // ColourRecipe ids
    std::vector<std::string> layouts;  // LayoutRecipe ids
    unsigned usages;
    bool bitmap2DEnabled;
    bool empty2DEnabled;
    Structure structure;
    std::string gsmObject;  // empty for none
};

struct FamilyRecipe {
    const char* id;
    const char* name;
    const char* motif;  // icon drawing
    std::vector<ProductRecipe> products;
};

struct TypeRecipe {
    const char* id;  // the category key
    const char* name;
    const char* motif;
    const char* colour;  // ColourRecipe::id of the type icon
    std::vector<FamilyRecipe> families;
};

const std::vector<ColourRecipe>& Colours();
const std::vector<LayoutRecipe>& Layouts();
const std::vector<MaterialRecipe>& Materials();
const std::vector<AuxiliaryMaterialRecipe>& AuxiliaryMaterials();
const std::vector<TypeRecipe>& Types();  // in SampleProducts.cpp

// Look-ups by id or key; each throws std::logic_error for an id the tables lack (a table fault).
const ColourRecipe& Colour(std::string_view id);
const LayoutRecipe& Layout(std::string_view id);
const MaterialRecipe& Material(std::string_view key);

// A number as Hungarian display texts write it, with a decimal comma ("2,5").
std::string DisplayNumber(double value);

// The laying pattern of products laid in one way only; their names leave it out.
inline constexpr std::string_view kBasicLayout = "alap";

inline constexpr const char* kWebsiteRoot = "https://brenk.example/termekek/";

}  // namespace brenk::generator::sample
