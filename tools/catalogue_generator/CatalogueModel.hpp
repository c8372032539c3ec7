#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The sample catalogue as plain values, ready to be written. Attribute references are 1-based
// positions in the referenced list (the attribute file's index within one copy of the sample).
namespace brenk::generator {

struct Rgb {
    int red = 0;  // 0..255 each
    int green = 0;
    int blue = 0;
};

// Halfway to white.
inline Rgb Lighter(Rgb colour) {
    return {(colour.red + 255) / 2, (colour.green + 255) / 2, (colour.blue + 255) / 2};
}

struct Point {
    double x = 0;
    double y = 0;
};

enum class FillKind { Solid, Symbol, Vector, Image };

struct SymbolLine {
    Point begin;
    Point end;
};

struct HatchLine {
    double frequency = 0;
    double angle = 0;
    double offsetLine = 0;
    Point offset;
    std::vector<double> partLengths;  // dash, gap, dash, gap, ...: always an even count
};

struct FillSpec {
    FillKind kind = FillKind::Vector;
    std::string name;
    std::string pattern;  // 16 hexadecimal digits
    double angle = 0;
    double xSpace = 0;
    double ySpace = 0;
    std::string flags;
    Point c1;
    Point c2;
    std::vector<SymbolLine> symbolLines;  // symbol fills only
    std::vector<HatchLine> hatchLines;    // vector fills only
    std::string textureName;              // image fills only, with the four values below
    int textureStatus = 0;
    double textureSizeX = 0;
    double textureSizeY = 0;
    double textureRotation = 0;
};

struct SurfaceSpec {
    std::string name;
    int materialType = 0;
    int ambientReflection = 0;
    int diffuseReflection = 0;
    int specularReflection = 0;
    int transparency = 0;
    int shine = 0;
    int transparencyAttenuation = 0;
    int emissionAttenuation = 0;
    Rgb surfaceColor;
    Rgb specularColor;
    Rgb emissionColor;
    int fill = 0;  // position in the fills
    int fillColor = 0;
    int textureStatus = 0;
    double textureSizeX = 0;
    double textureSizeY = 0;
    double textureRotation = 0;
    std::string textureName;
};

struct BuildingMaterialSpec {
    std::string name;
    std::string id;
    std::string description;
    int connectionPriority = 0;
    int cutFill = 0;  // position in the fills
    int cutFillPen = 0;
    int cutFillBackgroundPen = 0;
    int cutMaterial = 0;  // position in the surfaces
    double thermalConductivity = 0;
    double density = 0;
    double heatCapacity = 0;
    double embodiedEnergy = 0;
    double embodiedCarbon = 0;
    bool showUncutLines = false;
    bool collisionDetection = false;
};

struct SkinSpec {
    int buildingMaterial = 0;  // position in the building materials
    double thickness = 0;      // metres
    int endFacePen = 0;
    std::string flagBits;  // "SkinIsCore", "SkinIsFinish" or empty
};

struct SkinLineSpec {
    int lineType = 0;
    int pen = 0;
};

struct CompositeSpec {
    std::string name;
    std::string flags;
    std::vector<SkinSpec> skins;
    std::vector<SkinLineSpec> lines;  // skins + 1

    double TotalThickness() const {
        double total = 0;
        for (const SkinSpec& skin : skins) {
            total += skin.thickness;
        }
        return total;
    }
};

struct AttributeSet {
    std::vector<FillSpec> fills;
    std::vector<SurfaceSpec> surfaces;
    std::vector<BuildingMaterialSpec> buildingMaterials;
    std::vector<CompositeSpec> composites;
};

struct VocabularyEntry {
    std::string id;
    std::string name;
};

struct TypeSpec {
    std::string id;
    std::string name;
    std::string icon;
};

struct FamilySpec {
    std::string id;
    std::string name;
    std::string icon;
    std::size_t type = 0;  // position in the types
};

struct ProductSpec {
    std::string id;
    std::string name;
    std::string icon;
    std::string website;     // empty: the product has no web page
    std::size_t family = 0;  // position in the families
};

// Bits of VariationSpec::usages: bit k for usage kind k, as brenk::VariationUsage numbers them.
enum UsageBit : unsigned {
    kWall = 1U << 0U,
    kSlab = 1U << 1U,
    kRoof = 1U << 2U,
    kFill = 1U << 3U,
    kMesh = 1U << 4U,
    kObject = 1U << 5U,
    kSkylight = 1U << 6U,
};

constexpr unsigned UsageBitOf(int kind) {
    return 1U << static_cast<unsigned>(kind);
}

// Attribute names are those of the attribute file; an empty name is written as "false".
struct VariationSpec {
    std::string id;
    std::string icon;
    std::string tooltip;
    double thickness = 0;  // centimetres
    std::string color;
    std::string layout;
    std::size_t product = 0;  // position in the products
    unsigned usages = 0;
    bool bitmap2DEnabled = false;
    bool empty2DEnabled = false;
    std::string gsmObject;  // library part; not an attribute and never suffixed in copies
    std::string fill2D;
    std::string bitmap2D;
    std::string buildingMaterial;
    std::string surfaceMaterial;
    std::vector<std::string> composites;
};

// Variations are ordered by product, products by family, families by type.
struct Catalogue {
    std::vector<VocabularyEntry> layouts;
    std::vector<VocabularyEntry> colors;
    std::vector<TypeSpec> types;
    std::vector<FamilySpec> families;
    std::vector<ProductSpec> products;
    std::vector<VariationSpec> variations;
    AttributeSet attributes;
};

}  // namespace brenk::generator
