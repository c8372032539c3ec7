#pragma once

#include <span>
#include <string>

namespace bpm::testing {

// One ProductVariation element of a catalogue fixture, `body` being its children.
struct VariationText {
    const char* id;
    const char* type;
    const char* family;
    const char* product;
    const char* body;
};

std::string VariationElement(const VariationText& variation);

// A product database of the fixtures' vocabulary: layouts L1 "futósoros" and L2 "kereszt",
// colours C1 "vörös" and C2 "natúr", the types "magasep", "kemeny", "tetorendszer" and
// "terburk"; then the given Family elements, Product elements and variations.
std::string FixtureCatalogueXml(const std::string& families, const std::string& products,
                                std::span<const VariationText> variations);

// An AttributeResources element naming every attribute of FixtureAttributeXml: fill2d
// "Vonalas", bitmap2d "Kép", composite "Fal 30", building material "Kerámia", surface material
// "Tégla felület".
inline constexpr const char* FullAttributeResources =
    "<AttributeResources><fill2d>Vonalas</fill2d><bitmap2d>Kép</bitmap2d>"
    "<composite>Fal 30</composite><buildingMaterial>Kerámia</buildingMaterial>"
    "<surfaceMaterial>Tégla felület</surfaceMaterial></AttributeResources>";

// An attribute file holding the vector fill "Vonalas", the image fill "Kép", the surface
// material "Tégla felület", the building material "Kerámia" and the wall composite "Fal 30".
std::string FixtureAttributeXml();

}  // namespace bpm::testing
