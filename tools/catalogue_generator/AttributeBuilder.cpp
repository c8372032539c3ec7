/*
 * Collects the fills, surfaces, building materials and composites of a generated catalogue. Each
 * sort has a vector, which is the result, and a map from name to position in it, counted from 1;
 * attributes refer to one another by these positions, so entries are only ever appended. A request
 * looks its name up first and, if it is new, adds what it depends on before itself: a composite
 * needs its product's material, which needs a surface, which needs a fill. Take moves the vectors
 * out while the maps keep their entries, so it belongs after the last request.
 */
#include "tools/catalogue_generator/AttributeBuilder.hpp"

#include <stdexcept>
#include <string_view>

#include "tools/catalogue_generator/FillDesigns.hpp"

namespace brenk::generator::sample {
namespace {

constexpr const char* kCore = "SkinIsCore";
constexpr const char* kFinish = "SkinIsFinish";
constexpr const char* kNeither = "";

// Pens of the attribute file: the usual contour and cut pens of a drawing.
constexpr int kCutFillPen = 3;
constexpr int kCutFillBackgroundPen = 19;
constexpr int kSurfaceFillPen = 91;
constexpr int kContourPen = 1;
constexpr int kSeparatorPen = 2;

// Keys are compared by content, not by pointer. An unknown one can only come from the layer lists
// in this class, so it is a logic_error rather than a fault of input.
const AuxiliaryMaterialRecipe& Auxiliary(const char* key) {
    for (const AuxiliaryMaterialRecipe& auxiliary : AuxiliaryMaterials()) {
        if (std::string_view(auxiliary.key) == key) {
            return auxiliary;
        }
    }
    throw std::logic_error(std::string("unknown auxiliary material: ") + key);
}

// The thickness enters the name only if the product has several. Composite uses the name as its
// key, so without the number the second thickness would be taken for the first.
std::string SizedName(const ProductRecipe& product, double thickness) {
    std::string name = std::string("Brenk ") + product.name;
    if (product.thicknesses.size() > 1) {
        name += ' ';
        name += DisplayNumber(thickness);
        name += " cm";
    }
    return name;
}

}  // namespace

// One skin of a composite template: an auxiliary material with its own thickness (metres), or
// the product itself (material nullptr) in the variation's thickness.
struct AttributeBuilder::Layer {
    // The key of an auxiliary material, not its name; Auxiliary() turns one into the other.
    const char* material;
    // Not read for the product's own layer, where the lists below write 0.
    double thickness;
    const char* flagBits;
};

// The order matters: surfaces and building materials look their fills up with at(), which throws
// for a name not yet added, so all cut and layout fills come before the auxiliary materials.
AttributeBuilder::AttributeBuilder() {
    AddFill(SolidFill());
    for (const MaterialRecipe& material : Materials()) {
        AddFill(CutFill(material));
    }
    for (const LayoutRecipe& layout : Layouts()) {
        AddFill(LayoutFill(layout));
    }
    // With no colour given, the surface takes the material's own colour, and auxiliaries of the
    // same material share one surface.
    for (const AuxiliaryMaterialRecipe& auxiliary : AuxiliaryMaterials()) {
        const MaterialRecipe& material = Material(auxiliary.material);
        AddBuildingMaterial(auxiliary.name, auxiliary.id, auxiliary.description, material,
                            SurfaceIndex(material, nullptr));
    }
}

std::string AttributeBuilder::Surface(const MaterialRecipe& material, const ColourRecipe& colour,
                                      const LayoutRecipe& layout) {
    // The basic pattern is passed on as no pattern, so its surface name carries no pattern and its
    // fill is the cut hatch.
    const bool plain = std::string_view(layout.id) == kBasicLayout;
    const int index = SurfaceIndex(material, &colour, plain ? nullptr : &layout);
    // Positions count from 1, the vector from 0.
    return attributes.surfaces[static_cast<std::size_t>(index - 1)].name;
}

std::string AttributeBuilder::ImageFill(const MaterialRecipe& material,
                                        const ColourRecipe& colour) {
    std::string name = ImageFillName(material, colour);
    // AddFill registers a fill under the name it carries, so sample::ImageFill has to give it the
    // same name as ImageFillName, or each request would add it again.
    if (fills.count(name) == 0) {
        // The namespace is spelled out because this method's own name hides the free function.
        AddFill(sample::ImageFill(material, colour));
    }
    return name;
}

std::string AttributeBuilder::ProductMaterial(const ProductRecipe& product) {
    // The name holds no thickness, so all thicknesses of a product share one building material.
    std::string name = std::string("Brenk ") + product.name;
    if (buildingMaterials.count(name) == 0) {
        // The first colour is taken without a test, so a product must have at least one.
        const MaterialRecipe& material = Material(product.material);
        AddBuildingMaterial(name, std::string("BRK-") + product.id,
                            std::string(product.name) + ", " + material.name + " termék", material,
                            SurfaceIndex(material, &Colour(product.colours.front())));
    }
    return name;
}

std::vector<std::string> AttributeBuilder::Composites(const ProductRecipe& product,
                                                      double thickness) {
    // Each list gives the skins in order, with thicknesses in metres; the nullptr entry is the
    // product. Every list holds the product once and exactly one core skin. The switch has no
    // default, so a compiler that warns of unhandled enumerators will point here when a Structure
    // is added.
    switch (product.structure) {
        case Structure::None:
            return {};
        // For a 30 cm product the plastered wall is 0.015 + 0.30 + 0.02 = 0.335 m thick, the
        // insulated one 0.015 + 0.30 + 0.12 + 0.006 = 0.441 m.
        case Structure::MasonryWall:
            return {Composite(product, thickness, "vakolt fal", "CompositeWall",
                              {{"vakolat-belso", 0.015, kFinish},
                               {nullptr, 0, kCore},
                               {"vakolat-kulso", 0.02, kFinish}}),
                    Composite(product, thickness, "hőszigetelt fal", "CompositeWall",
                              {{"vakolat-belso", 0.015, kFinish},
                               {nullptr, 0, kCore},
                               {"eps", 0.12, kNeither},
                               {"vekonyvakolat", 0.006, kFinish}})};
        case Structure::PartitionWall:
            return {Composite(product, thickness, "vakolt válaszfal", "CompositeWall",
                              {{"vakolat-belso", 0.015, kFinish},
                               {nullptr, 0, kCore},
                               {"vakolat-belso", 0.015, kFinish}})};
        // Here the product is the finish, and the load-bearing layer behind it is the core.
        case Structure::FacingWall:
            return {Composite(product, thickness, "kétrétegű fal", "CompositeWall",
                              {{"vakolat-belso", 0.015, kFinish},
                               {"teherhordo", 0.30, kCore},
                               {"asvanygyapot", 0.10, kNeither},
                               {nullptr, 0, kFinish}})};
        case Structure::Floor:
            return {Composite(product, thickness, "födém", "CompositeSlab",
                              {{"vakolat-belso", 0.015, kFinish},
                               {nullptr, 0, kCore},
                               {"aljzatbeton", 0.05, kNeither}}),
                    Composite(product, thickness, "hőszigetelt födém", "CompositeSlab",
                              {{"vakolat-belso", 0.015, kFinish},
                               {nullptr, 0, kCore},
                               {"eps", 0.10, kNeither},
                               {"aljzatbeton", 0.05, kNeither}})};
        // The two variants differ in bedding and base only: with an 8 cm product they come to 0.08
        // + 0.03 + 0.15 = 0.26 m and 0.08 + 0.04 + 0.30 = 0.42 m.
        case Structure::Paving:
            return {Composite(product, thickness, "gyalogos burkolat", "CompositeSlab",
                              {{nullptr, 0, kFinish},
                               {"agyazohomok", 0.03, kNeither},
                               {"zuzottko", 0.15, kCore}}),
                    Composite(product, thickness, "gépkocsi burkolat", "CompositeSlab",
                              {{nullptr, 0, kFinish},
                               {"agyazohomok", 0.04, kNeither},
                               {"zuzottko", 0.30, kCore}})};
        // The core moves from the battens to the insulation in the second variant, which is also
        // flagged for roofs alone, not for shells.
        case Structure::Roof:
            return {Composite(product, thickness, "tetőfedés", "CompositeRoof|CompositeShell",
                              {{nullptr, 0, kFinish}, {"lecezes", 0.05, kCore}}),
                    Composite(product, thickness, "hőszigetelt tető", "CompositeRoof",
                              {{nullptr, 0, kFinish},
                               {"lecezes", 0.05, kNeither},
                               {"asvanygyapot", 0.20, kCore},
                               {"vakolat-belso", 0.0125, kFinish}})};
        case Structure::Retaining:
            return {Composite(product, thickness, "támfal", "CompositeWall",
                              {{nullptr, 0, kCore}, {"szivarog", 0.30, kNeither}})};
        case Structure::Fence:
            return {Composite(product, thickness, "kerítésfal", "CompositeWall",
                              {{nullptr, 0, kCore}})};
    }
    return {};
}

// Does not look for an existing name; callers that may ask twice test the map first. The parameter
// has been moved from by the time the map is filled, so the name is read from the stored fill.
int AttributeBuilder::AddFill(FillSpec fill) {
    attributes.fills.push_back(std::move(fill));
    const int index = static_cast<int>(attributes.fills.size());
    fills.emplace(attributes.fills.back().name, index);
    return index;
}

// The composed name is the identity of a surface: material, then colour and pattern where given.
// The same three give the same position again, and a null colour or pattern leaves its part out.
int AttributeBuilder::SurfaceIndex(const MaterialRecipe& material, const ColourRecipe* colour,
                                   const LayoutRecipe* layout) {
    std::string name = std::string("Brenk felület - ") + material.name;
    if (colour != nullptr) {
        name += std::string(" ") + colour->name;
    }
    if (layout != nullptr) {
        name += std::string(" - ") + layout->name;
    }
    if (auto found = surfaces.find(name); found != surfaces.end()) {
        return found->second;
    }
    const Rgb rgb = colour != nullptr ? colour->rgb : material.rgb;
    SurfaceSpec surface;
    surface.name = name;
    surface.materialType = 2;
    surface.ambientReflection = 60;
    surface.diffuseReflection = 80;
    // Denser materials shine more: a density of 1600 gives 15, while exactly 1500 still gives 5.
    surface.specularReflection = material.density > 1500 ? 15 : 5;
    surface.transparency = 0;
    surface.shine = 12;
    surface.transparencyAttenuation = 0;
    surface.emissionAttenuation = 0;
    surface.surfaceColor = rgb;
    surface.specularColor = Lighter(rgb);
    surface.emissionColor = {0, 0, 0};
    // The catalogue binds each variation's plan fill here; until then the pattern's plan fill or,
    // for a plain surface, the cut hatch stands in.
    surface.fill = fills.at(layout != nullptr ? LayoutFillName(*layout) : CutFillName(material));
    surface.fillColor = kSurfaceFillPen;
    surface.textureStatus = 1;
    surface.textureSizeX = 1;
    surface.textureSizeY = 1;
    surface.textureRotation = 0;
    // The pattern is not passed, so surfaces that differ only in pattern name the same texture.
    surface.textureName = TextureName(material, colour);
    attributes.surfaces.push_back(std::move(surface));
    const int index = static_cast<int>(attributes.surfaces.size());
    surfaces.emplace(name, index);
    return index;
}

// Adds without looking for the name, so ProductMaterial tests the map before it calls. cutMaterial
// is a surface position counted from 1, which the callers get from SurfaceIndex, so the surface is
// in place before the material that refers to it.
int AttributeBuilder::AddBuildingMaterial(const std::string& name, const std::string& id,
                                          const std::string& description,
                                          const MaterialRecipe& material, int cutMaterial) {
    BuildingMaterialSpec buildingMaterial;
    buildingMaterial.name = name;
    buildingMaterial.id = id;
    buildingMaterial.description = description;
    buildingMaterial.connectionPriority = material.connectionPriority;
    // Throws if the material's cut fill was not added by the constructor.
    buildingMaterial.cutFill = fills.at(CutFillName(material));
    buildingMaterial.cutFillPen = kCutFillPen;
    buildingMaterial.cutFillBackgroundPen = kCutFillBackgroundPen;
    buildingMaterial.cutMaterial = cutMaterial;
    buildingMaterial.thermalConductivity = material.thermalConductivity;
    buildingMaterial.density = material.density;
    buildingMaterial.heatCapacity = material.heatCapacity;
    buildingMaterial.embodiedEnergy = material.embodiedEnergy;
    buildingMaterial.embodiedCarbon = material.embodiedCarbon;
    buildingMaterial.showUncutLines = true;
    buildingMaterial.collisionDetection = true;
    attributes.buildingMaterials.push_back(std::move(buildingMaterial));
    const int index = static_cast<int>(attributes.buildingMaterials.size());
    buildingMaterials.emplace(name, index);
    return index;
}

std::string AttributeBuilder::Composite(const ProductRecipe& product, double thickness,
                                        const char* variant, const char* flags,
                                        const std::vector<Layer>& layers) {
    std::string name = SizedName(product, thickness) + " - " + variant;
    // A composite already built is not compared with the new layers, so a variant text must stand
    // for one layer list per product and thickness.
    if (composites.count(name) != 0) {
        return name;
    }
    // ProductMaterial adds the material if it is missing, so the lookup around it always finds the
    // name.
    const int productMaterial = buildingMaterials.at(ProductMaterial(product));
    CompositeSpec composite;
    composite.name = name;
    composite.flags = flags;
    for (const Layer& layer : layers) {
        SkinSpec skin;
        if (layer.material == nullptr) {
            skin.buildingMaterial = productMaterial;
            // Centimetres to metres: 30 becomes 0.3. The auxiliary layers are in metres already.
            skin.thickness = thickness / 100;
        } else {
            // Auxiliary materials were registered under their names by the constructor, so the key
            // is translated first.
            skin.buildingMaterial = buildingMaterials.at(Auxiliary(layer.material).name);
            skin.thickness = layer.thickness;
        }
        skin.endFacePen = kContourPen;
        skin.flagBits = layer.flagBits;
        composite.skins.push_back(std::move(skin));
    }
    // The outer contour lines and one separator between every two skins.
    composite.lines.push_back({1, kContourPen});
    // Starting at 1 gives one line fewer than there are skins. With the two contours, 4 skins have
    // 5 lines, and the single skin of a fence has just the 2 contours.
    for (std::size_t i = 1; i < composite.skins.size(); ++i) {
        composite.lines.push_back({1, kSeparatorPen});
    }
    composite.lines.push_back({1, kContourPen});
    attributes.composites.push_back(std::move(composite));
    composites.emplace(name, static_cast<int>(attributes.composites.size()));
    return name;
}

}  // namespace brenk::generator::sample
