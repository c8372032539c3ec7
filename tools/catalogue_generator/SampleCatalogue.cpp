/*
 * Expands the nested recipes (type, family, product) into flat vectors whose entries point to
 * their parents by index. A product yields one variation for each combination of its thicknesses,
 * colours and layouts, and on the way the builder collects attributes, icons and the ids in use.
 * Build walks the types first and only then fills the colour and layout vocabularies and takes the
 * attributes and icons, because these depend on what the variations asked for.
 */
#include "tools/catalogue_generator/SampleCatalogue.hpp"

#include <array>
#include <cstdio>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#include "tools/catalogue_generator/AttributeBuilder.hpp"
#include "tools/catalogue_generator/FillDesigns.hpp"

namespace brenk::generator::sample {
namespace {

// These masks decide which resources AddVariation fills in. A product with kFill alone gets a
// surface material and a fill but neither building material nor composites; kMesh adds the
// building material but still no composites.
constexpr unsigned kLibraryPartUsages = kObject | kSkylight;
constexpr unsigned kSurfaceUsages = kWall | kSlab | kRoof | kFill | kMesh;
constexpr unsigned kBuildingMaterialUsages = kWall | kSlab | kRoof | kMesh;
constexpr unsigned kCompositeUsages = kWall | kSlab | kRoof;

// Changes ASCII letters only, which is enough for ids such as TE-HF; other bytes stay as they are.
std::string Lower(std::string text) {
    for (char& c : text) {
        if (c >= 'A' && c <= 'Z') {
            c = static_cast<char>(c - 'A' + 'a');
        }
    }
    return text;
}

std::string Hex(Rgb colour) {
    // Seven characters and the terminating zero fit exactly, given channels of 0 to 255: {255,
    // 128, 0} becomes #ff8000.
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02x%02x%02x", colour.red, colour.green, colour.blue);
    return text.data();
}

// Dark colours get a lighter companion, the others a darker one, so that drawings keep contrast.
Rgb Accent(Rgb colour) {
    // The weights add up to 100, so the result stays on the scale of the channels: {200, 100, 50}
    // gives 124 and is darkened to {120, 60, 30}, while {60, 60, 60} gives 60 and is lightened.
    const int luminance = (30 * colour.red + 59 * colour.green + 11 * colour.blue) / 100;
    if (luminance < 90) {
        return Lighter(colour);
    }
    return {colour.red * 6 / 10, colour.green * 6 / 10, colour.blue * 6 / 10};
}

class SampleBuilder {
public:
    // Meant for a single call, as it moves the results out of the builder.
    SampleData Build() {
        for (const TypeRecipe& type : Types()) {
            AddType(type);
        }
        // Walks the recipe table rather than the set, so the vocabulary keeps the table's order
        // and leaves out colours that no variation has.
        for (const ColourRecipe& colour : Colours()) {
            if (usedColours.count(colour.id) != 0) {
                data.catalogue.colors.push_back({colour.id, colour.name});
            }
        }
        for (const LayoutRecipe& layout : Layouts()) {
            if (usedLayouts.count(layout.id) != 0) {
                data.catalogue.layouts.push_back({layout.id, layout.name});
            }
        }
        data.catalogue.attributes = attributes.Take();
        // The map is ordered by file name, which gives the sorted list without duplicates that
        // SampleData promises.
        for (auto& [name, icon] : icons) {
            data.icons.push_back(std::move(icon));
        }
        return std::move(data);
    }

private:
    void AddType(const TypeRecipe& type) {
        Catalogue& catalogue = data.catalogue;
        // Taken before push_back, so it is the index the new entry will have; the families below
        // store it as their link.
        const std::size_t typeIndex = catalogue.types.size();
        catalogue.types.push_back(
            {type.id, type.name,
             Icon("tipus_", type.id, ".png", 144, 42, type.motif, Colour(type.colour))});
        for (const FamilyRecipe& family : type.families) {
            const std::size_t familyIndex = catalogue.families.size();
            // The family icon borrows the first colour of the first product, so a family needs at
            // least one product and that product at least one colour.
            const ColourRecipe& familyColour = Colour(family.products.front().colours.front());
            catalogue.families.push_back(
                {family.id, family.name,
                 Icon("csalad_", Lower(family.id), ".png", 46, 46, family.motif, familyColour),
                 typeIndex});
            for (const ProductRecipe& product : family.products) {
                AddProduct(product, family.motif, familyIndex);
            }
        }
    }

    void AddProduct(const ProductRecipe& product, const char* motif, std::size_t familyIndex) {
        Catalogue& catalogue = data.catalogue;
        const std::size_t productIndex = catalogue.products.size();
        std::string website;
        if (!product.slug.empty()) {
            website = std::string(kWebsiteRoot) + product.slug;
        }
        catalogue.products.push_back({product.id, product.name,
                                      Icon("termek_", Lower(product.id), ".jpg", 90, 45, motif,
                                           Colour(product.colours.front())),
                                      website, familyIndex});
        // The number in the id follows the loops, with the layout changing fastest. MB-HT-KT has
        // one thickness, five colours and three layouts and runs from 001 to 015, where 004 is the
        // second colour with the first layout. Changing one of the lists can therefore shift the
        // ids of later variations.
        int sequence = 0;
        for (double thickness : product.thicknesses) {
            for (const std::string& colourId : product.colours) {
                for (const std::string& layoutId : product.layouts) {
                    AddVariation(product, motif, productIndex, ++sequence, thickness,
                                 Colour(colourId), Layout(layoutId));
                }
            }
        }
    }

    void AddVariation(const ProductRecipe& product, const char* motif, std::size_t productIndex,
                      int sequence, double thickness, const ColourRecipe& colour,
                      const LayoutRecipe& layout) {
        const MaterialRecipe& material = Material(product.material);
        std::array<char, 16> number{};
        std::snprintf(number.data(), number.size(), "%03d", sequence);

        VariationSpec variation;
        variation.id = std::string(product.id) + "-" + number.data();
        // Named by motif and colour alone, so variations of different products that agree in both
        // share one file.
        variation.icon =
            Icon("valtozat_", std::string(motif) + "_" + colour.id, ".png", 95, 65, motif, colour);
        variation.tooltip = product.name;
        // The thickness appears only where the product comes in several and it tells variations
        // apart.
        if (product.thicknesses.size() > 1) {
            variation.tooltip += ' ';
            variation.tooltip += DisplayNumber(thickness);
            variation.tooltip += " cm";
        }
        variation.tooltip += std::string(", ") + colour.name;
        if (std::string_view(layout.id) != kBasicLayout) {
            variation.tooltip += std::string(", ") + layout.name;
        }
        variation.thickness = thickness;
        variation.color = colour.id;
        variation.layout = layout.id;
        variation.product = productIndex;
        variation.usages = product.usages;
        variation.bitmap2DEnabled = product.bitmap2DEnabled;
        variation.empty2DEnabled = product.empty2DEnabled;
        // Object and skylight usages need a library part; a recipe that names none stops the whole
        // build here.
        if ((product.usages & kLibraryPartUsages) != 0) {
            if (product.gsmObject.empty()) {
                throw std::logic_error(std::string("no library part for ") + product.id);
            }
            variation.gsmObject = product.gsmObject;
        }
        if ((product.usages & kSurfaceUsages) != 0) {
            variation.surfaceMaterial = attributes.Surface(material, colour, layout);
            variation.fill2D = LayoutFillName(layout);
        }
        // Depends on the product's 2D switch and not on its usages.
        if (product.bitmap2DEnabled) {
            variation.bitmap2D = attributes.ImageFill(material, colour);
        }
        if ((product.usages & kBuildingMaterialUsages) != 0) {
            variation.buildingMaterial = attributes.ProductMaterial(product);
        }
        if ((product.usages & kCompositeUsages) != 0) {
            variation.composites = attributes.Composites(product, thickness);
        }
        // Build reads these sets afterwards. A colour that only a type icon uses does not count,
        // since it never passes through here.
        usedColours.insert(colour.id);
        usedLayouts.insert(layout.id);
        data.catalogue.variations.push_back(std::move(variation));
    }

    std::string Icon(const char* prefix, const std::string& stem, const char* extension, int width,
                     int height, const char* motif, const ColourRecipe& colour) {
        std::string fileName = prefix + stem + extension;
        // The first entry for a file name wins. This works as long as equal names mean equal
        // pictures, so whatever shapes the picture must be part of the name or follow from it.
        icons.try_emplace(fileName, IconSpec{fileName, width, height, motif, Hex(colour.rgb),
                                             Hex(Accent(colour.rgb))});
        return fileName;
    }

    SampleData data;
    AttributeBuilder attributes;
    std::map<std::string, IconSpec> icons;
    std::set<std::string> usedColours;
    std::set<std::string> usedLayouts;
};

}  // namespace

const SampleData& Sample() {
    // The first caller initialises it while others wait; if Build throws, the next call tries
    // again.
    static const SampleData sample = SampleBuilder().Build();
    return sample;
}

}  // namespace brenk::generator::sample
