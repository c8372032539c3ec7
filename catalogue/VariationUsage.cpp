/*
 * Connects each tool kind to its operation on the applier side and holds the one shared object per
 * kind. Accept is virtual on the usage and calls a virtual Visit operation on the implementation,
 * so the pair of classes decides what runs and the caller never switches on the kind number. The
 * variation and the 2D symbol mode are passed on unchanged.
 */
#include "catalogue/VariationUsage.hpp"

#include <array>
#include <stdexcept>

#include "catalogue/VariationUsageImplementation.hpp"

namespace brenk {

// Hungarian for "as an ArchiCAD wall tool", written without accents; the other labels follow the
// same pattern.
std::wstring WallUsage::GetName() const {
    return L"ArchiCAD Fal eszkozkent";
}
std::wstring SlabUsage::GetName() const {
    return L"ArchiCAD Fodem eszkozkent";
}
std::wstring RoofUsage::GetName() const {
    return L"ArchiCAD Teto eszkozkent";
}
std::wstring FillUsage::GetName() const {
    return L"ArchiCAD Kitoltes eszkozkent";
}
std::wstring MeshUsage::GetName() const {
    return L"ArchiCAD Terep eszkozkent";
}
std::wstring ObjectUsage::GetName() const {
    return L"ArchiCAD Targy eszkozkent";
}
std::wstring SkylightUsage::GetName() const {
    return L"ArchiCAD Tetorendszer eszkozkent";
}

// A new kind needs an override like this one, a matching Visit operation, an entry in the array of
// SharedVariationUsage and in the token table, and a higher kind count.
void WallUsage::Accept(VariationUsageImplementation& implementation,
                       const ProductVariation& variation, int symbol2DMode) const {
    implementation.VisitWall(variation, symbol2DMode);
}

void SlabUsage::Accept(VariationUsageImplementation& implementation,
                       const ProductVariation& variation, int symbol2DMode) const {
    implementation.VisitSlab(variation, symbol2DMode);
}

void RoofUsage::Accept(VariationUsageImplementation& implementation,
                       const ProductVariation& variation, int symbol2DMode) const {
    implementation.VisitRoof(variation, symbol2DMode);
}

void FillUsage::Accept(VariationUsageImplementation& implementation,
                       const ProductVariation& variation, int symbol2DMode) const {
    implementation.VisitFill(variation, symbol2DMode);
}

void MeshUsage::Accept(VariationUsageImplementation& implementation,
                       const ProductVariation& variation, int symbol2DMode) const {
    implementation.VisitMesh(variation, symbol2DMode);
}

void ObjectUsage::Accept(VariationUsageImplementation& implementation,
                         const ProductVariation& variation, int symbol2DMode) const {
    implementation.VisitObject(variation, symbol2DMode);
}

void SkylightUsage::Accept(VariationUsageImplementation& implementation,
                           const ProductVariation& variation, int symbol2DMode) const {
    implementation.VisitSkylight(variation, symbol2DMode);
}

const std::shared_ptr<VariationUsage>& SharedVariationUsage(int kind) {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid between calls. The order must match GetIndex: position 4 holds the MeshUsage, whose
    // GetIndex returns 4.
    static const std::array<std::shared_ptr<VariationUsage>, kVariationUsageKinds> usages = {
        std::make_shared<WallUsage>(),    std::make_shared<SlabUsage>(),
        std::make_shared<RoofUsage>(),    std::make_shared<FillUsage>(),
        std::make_shared<MeshUsage>(),    std::make_shared<ObjectUsage>(),
        std::make_shared<SkylightUsage>()};
    // Checked before the cast, since -1 would turn into a huge unsigned position; 7 is the first
    // number rejected at the upper end.
    if (kind < 0 || kind >= kVariationUsageKinds) {
        throw std::out_of_range("No variation usage of kind " + std::to_string(kind));
    }
    return usages[static_cast<std::size_t>(kind)];
}

}  // namespace brenk
