/*
 * Streams the catalogue as the product XML: layouts, colours and types once, then families,
 * products and variations once per copy. CopyWriter adds the suffixes that keep the copies apart.
 * WriteSection asks ReachOf which families and products a copy's variations use and leaves out the
 * rest, so a shortened copy brings no unused parents. Parents are written before the variations
 * that name them by id.
 */
#include "tools/catalogue_generator/ProductFileWriter.hpp"

#include <string>
#include <vector>

#include "catalogue/VariationUsage.hpp"

namespace brenk::generator {
namespace {

// Stands for a missing reference, where the model has an empty name or an empty list.
constexpr const char* kNone = "false";

void WriteVocabulary(XmlWriter& out, const char* section, const char* element,
                     const std::vector<VocabularyEntry>& entries) {
    out.Start(section);
    for (const VocabularyEntry& entry : entries) {
        out.Open(element);
        out.Attribute("id", entry.id);
        out.Attribute("displayName", entry.name);
        out.CloseEmpty();
    }
    out.End(section);
}

// The text for a missing name must stay without a suffix: with one added, it would read as the
// name of an attribute that does not exist.
void WriteName(XmlWriter& out, const char* element, const std::string& name,
               const std::string& suffix) {
    if (name.empty()) {
        out.Leaf(element, kNone);
    } else {
        out.Leaf(element, name, suffix);
    }
}

// Writes the entries of one copy with up to three suffixes. Ids and display names follow the copy
// itself, but attribute names follow the attribute copy it is mapped to: with two attribute
// copies, copy 5 uses the names of copy 1.
class CopyWriter {
public:
    CopyWriter(const Catalogue& catalogue, const ReplicaPlan& plan, XmlWriter& out,
               std::size_t copy)
        : catalogue(catalogue),
          out(out),
          idSuffix(IdSuffix(copy)),
          nameSuffix(NameSuffix(copy)),
          attributeSuffix(NameSuffix(plan.AttributeCopyOf(copy))) {}

    void Family(const FamilySpec& family) {
        out.Open("Family");
        Element(family.id, family.name, family.icon);
        out.CloseEmpty();
    }

    void Product(const ProductSpec& product) {
        out.Open("Product");
        Element(product.id, product.name, product.icon);
        // Without a website the element closes itself; otherwise it stays open for that one child.
        // The address gets no suffix, so copies share it.
        if (product.website.empty()) {
            out.CloseEmpty();
            return;
        }
        out.Close();
        out.Leaf("website", product.website);
        out.End("Product");
    }

    void Variation(const VariationSpec& variation) {
        // The parents are found by following positions from variation to product to family to
        // type. None of these is range-checked, so the catalogue's positions must be valid.
        const ProductSpec& product = catalogue.products[variation.product];
        const FamilySpec& family = catalogue.families[product.family];
        out.Open("ProductVariation");
        out.Attribute("variation_ID", variation.id, idSuffix);
        // Types are written once for all copies, so this id takes no suffix; with one it would
        // match no ProductType. Family and product ids need theirs, because each copy has its own.
        out.Attribute("type_ID", catalogue.types[family.type].id);
        out.Attribute("family_ID", family.id, idSuffix);
        out.Attribute("product_ID", product.id, idSuffix);
        out.Close();
        out.Leaf("variation_icon", variation.icon);
        out.LeafNumber("thickness", variation.thickness);
        out.Leaf("variation_tooltip", variation.tooltip);
        out.Leaf("color_ID", variation.color);
        out.Leaf("layout_ID", variation.layout);
        out.Open("ElementUsages");
        // Every usage kind gets an attribute, also when its bit is not set. Usages of 5 (kWall and
        // kRoof) give true for kinds 0 and 2 and false for the others.
        for (int kind = 0; kind < kVariationUsageKinds; ++kind) {
            out.AttributeBool(VariationUsageToken(kind),
                              (variation.usages & UsageBitOf(kind)) != 0);
        }
        out.AttributeBool("bitmap2DEnabled", variation.bitmap2DEnabled);
        out.AttributeBool("empty2DEnabled", variation.empty2DEnabled);
        out.CloseEmpty();
        out.Start("AttributeResources");
        // Library parts are shared by every copy: a library holds each part once.
        WriteName(out, "gsmObject", variation.gsmObject, {});
        WriteName(out, "fill2d", variation.fill2D, attributeSuffix);
        WriteName(out, "bitmap2d", variation.bitmap2D, attributeSuffix);
        if (variation.composites.empty()) {
            out.Leaf("composite", kNone);
        } else {
            out.LeafList("composite", variation.composites, ',', attributeSuffix);
        }
        WriteName(out, "buildingMaterial", variation.buildingMaterial, attributeSuffix);
        WriteName(out, "surfaceMaterial", variation.surfaceMaterial, attributeSuffix);
        out.End("AttributeResources");
        out.End("ProductVariation");
    }

private:
    void Element(const std::string& id, const std::string& name, const std::string& icon) {
        out.Attribute("id", id, idSuffix);
        out.Attribute("displayName", name, nameSuffix);
        out.Attribute("icon", icon);
    }

    const Catalogue& catalogue;
    XmlWriter& out;
    std::string idSuffix;
    std::string nameSuffix;
    // Of the attribute names a variation refers to.
    std::string attributeSuffix;
};

// Which families and products the first `count` variations reach.
struct Reach {
    std::vector<bool> families;
    std::vector<bool> products;
};

// All flags start false, and each variation marks its product and that product's family. If the
// first three variations belong to products 0, 0 and 1, both of family 0, then products 0 and 1
// and family 0 are marked. The count must not exceed the number of variations.
Reach ReachOf(const Catalogue& catalogue, std::size_t count) {
    Reach reach{std::vector<bool>(catalogue.families.size()),
                std::vector<bool>(catalogue.products.size())};
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t product = catalogue.variations[i].product;
        reach.products[product] = true;
        reach.families[catalogue.products[product].family] = true;
    }
    return reach;
}

// The member pointer picks the flags to filter by and must match the entries, because both are
// read with the same index: Reach::families goes with the families, Reach::products with the
// products.
template <typename Entry, typename Write>
void WriteSection(XmlWriter& out, const char* section, const std::vector<Entry>& entries,
                  const Catalogue& catalogue, const ReplicaPlan& plan,
                  std::vector<bool> Reach::*reached, Write write) {
    out.Start(section);
    for (std::size_t copy = 0; copy < plan.copies; ++copy) {
        // Worked out anew for each copy, since a shortened one may reach fewer entries. An entry
        // that no variation uses is left out of full copies too.
        const Reach reach = ReachOf(catalogue, plan.VariationsOf(copy));
        CopyWriter writer(catalogue, plan, out, copy);
        for (std::size_t i = 0; i < entries.size(); ++i) {
            if ((reach.*reached)[i]) {
                (writer.*write)(entries[i]);
            }
        }
    }
    out.End(section);
}

}  // namespace

void WriteProductFile(const Catalogue& catalogue, const ReplicaPlan& plan, XmlWriter& out) {
    out.Declaration();
    out.Start("Root");
    WriteVocabulary(out, "Layouts", "Layout", catalogue.layouts);
    WriteVocabulary(out, "Colors", "Color", catalogue.colors);
    out.Start("ProductTypes");
    for (const TypeSpec& type : catalogue.types) {
        out.Open("ProductType");
        out.Attribute("id", type.id);
        out.Attribute("displayName", type.name);
        out.Attribute("icon", type.icon);
        out.CloseEmpty();
    }
    out.End("ProductTypes");
    WriteSection(out, "ProductFamilies", catalogue.families, catalogue, plan, &Reach::families,
                 &CopyWriter::Family);
    WriteSection(out, "Products", catalogue.products, catalogue, plan, &Reach::products,
                 &CopyWriter::Product);
    out.Start("Variations");
    for (std::size_t copy = 0; copy < plan.copies; ++copy) {
        CopyWriter writer(catalogue, plan, out, copy);
        // A shortened copy takes the first variations of the list, the same range ReachOf looked
        // at, so the parents of each one have been written above.
        const std::size_t count = plan.VariationsOf(copy);
        for (std::size_t i = 0; i < count; ++i) {
            writer.Variation(catalogue.variations[i]);
        }
    }
    out.End("Variations");
    out.End("Root");
}

}  // namespace brenk::generator
