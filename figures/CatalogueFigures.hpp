#pragma once

#include <cstddef>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

#include "figures/CatalogueStructures.hpp"
#include "figures/Figures.hpp"

namespace valkor::ac {
class AttributeDatabase;
}  // namespace valkor::ac

namespace brenk {
class ProductVariation;
}  // namespace brenk

namespace brenk::figures {

// The figures of what one variation's usage builds.
struct VariationFigures {
    int usage = 0;
    StructureKind structure = StructureKind::Basic;
    // UTF-8: the building material's or the composite's name.
    std::string name;
    HeatFlow heatFlow = HeatFlow::Horizontal;
    // Shared with every variation of the same structure (a composite's with the composite's).
    std::shared_ptr<const Figures> figures;
    // The U-value for the usage's heat flow, W/(m²K); empty when the figures have none.
    std::optional<double> uValue;
};

// The figures of a loaded catalogue, each computed the first time it is asked for and kept:
// call it once per attribute or variation from a report or a pane without computing twice. The
// database is not owned and must outlive this object, unchanged; the attributes and variations
// asked about must outlive it too (they are known by address). Safe to call from several
// threads; what it returns stays valid, unchanged, as long as the object lives.
class CatalogueFigures {
public:
    explicit CatalogueFigures(const valkor::ac::AttributeDatabase& attributes);
    CatalogueFigures(const CatalogueFigures&) = delete;
    CatalogueFigures& operator=(const CatalogueFigures&) = delete;

    const valkor::ac::AttributeDatabase& Attributes() const { return attributes; }

    // The figures of a composite (of the database or not).
    const Figures& Composite(const valkor::ac::CompositeAttribute& composite);
    // The figures of one layer of `material`, `thickness` metres thick.
    const Figures& BuildingMaterial(const valkor::ac::BuildingMaterialAttribute& material,
                                    double thickness);
    // The figures of what the variation's usage (usage_kind) builds, as ChooseVariationStructure
    // chooses it; null when it builds no structure.
    const VariationFigures* Variation(const ProductVariation& variation, int usage);

private:
    std::shared_ptr<const Figures> CompositeLocked(const valkor::ac::CompositeAttribute& composite);
    std::shared_ptr<const Figures> BuildingMaterialLocked(
        const valkor::ac::BuildingMaterialAttribute& material, double thickness);

    const valkor::ac::AttributeDatabase& attributes;
    std::mutex mutex;
    std::unordered_map<const valkor::ac::CompositeAttribute*, std::shared_ptr<const Figures>>
        composites;
    std::map<std::pair<const valkor::ac::BuildingMaterialAttribute*, double>,
             std::shared_ptr<const Figures>>
        basics;
    std::map<std::pair<const ProductVariation*, int>, std::optional<VariationFigures>> variations;
};

}  // namespace brenk::figures
