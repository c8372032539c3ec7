/*
 * Builds the XML of the two data files by joining strings: a fixed vocabulary of layouts, colours,
 * types and attributes, with the families, products and variations of the caller put in between.
 */
#include "tests/controller/FixtureCatalogueXml.hpp"

#include "tests/attributes/AttributeXml.hpp"

namespace bpm::testing {

// The fields go in unescaped, so they must already be valid XML; the body may hold whole child
// elements for that reason.
std::string VariationElement(const VariationText& v) {
    return std::string("<ProductVariation variation_ID=\"") + v.id + "\" type_ID=\"" + v.type +
           "\" family_ID=\"" + v.family + "\" product_ID=\"" + v.product + "\">" + v.body +
           "</ProductVariation>";
}

std::string FixtureCatalogueXml(const std::string& families, const std::string& products,
                                std::span<const VariationText> variations) {
    std::string variationList;
    // Keeps the order of the rows, on which it depends which variation of a product comes first.
    for (const VariationText& v : variations) {
        variationList += VariationElement(v);
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root>"
           "<Layouts><Layout id=\"L1\" displayName=\"futósoros\"/>"
           "<Layout id=\"L2\" displayName=\"kereszt\"/></Layouts>"
           "<Colors><Color id=\"C1\" displayName=\"vörös\"/>"
           "<Color id=\"C2\" displayName=\"natúr\"/></Colors>"
           "<ProductTypes><ProductType id=\"magasep\" displayName=\"Magasépítés\"/>"
           "<ProductType id=\"kemeny\" displayName=\"Kémények\"/>"
           "<ProductType id=\"tetorendszer\" displayName=\"Tetőrendszerek\"/>"
           "<ProductType id=\"terburk\" displayName=\"Térburkolatok\"/></ProductTypes>"
           "<ProductFamilies>" +
           families + "</ProductFamilies><Products>" + products + "</Products><Variations>" +
           variationList + "</Variations></Root>";
}

std::string FixtureAttributeXml() {
    using namespace attribute_xml;
    // Used twice below, as the composite's single skin is followed by two face lines.
    const std::string faceLine = "<SkinFaceLine><LineType>1</LineType><Pen>1</Pen></SkinFaceLine>";
    // Numbers count within a group: the two fills take 1 and 2, while the one entry of each other
    // group is number 1.
    return File(Group("Fill Types", VectorFill(1, "Vonalas") + ImageFill(2, "Kép")) +
                Group("Surfaces", Material(1, "Tégla felület", 1)) +
                Group("Building Materials", BuildingMaterial(1, "Kerámia", 1, 1)) +
                Group("Composite Structures",
                      Composite(1, "Fal 30",
                                "<Flags>CompositeWall</Flags>" + Skin(1) + faceLine + faceLine)));
}

}  // namespace bpm::testing
