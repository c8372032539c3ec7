#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <shared_mutex>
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
// threads, which compute side by side (two that ask for the same figures at once may both compute
// them; one result is kept); what it returns stays valid, unchanged, as long as the object lives.
class CatalogueFigures {
public:
    // Converts the database's building materials' values (names to UTF-8) once, here.
    explicit CatalogueFigures(const valkor::ac::AttributeDatabase& attributes);
    CatalogueFigures(const CatalogueFigures&) = delete;
    CatalogueFigures& operator=(const CatalogueFigures&) = delete;

    const valkor::ac::AttributeDatabase& Attributes() const { return attributes; }

    // The figures of a composite (of the database or not).
    const Figures& Composite(const valkor::ac::CompositeAttribute& composite);
    // The same without keeping them when they are not kept yet, for a caller that asks about each
    // composite once; a variation built of it keeps them when it asks.
    std::shared_ptr<const Figures> CompositeOnce(const valkor::ac::CompositeAttribute& composite);
    // The figures of one layer of `material`, `thickness` metres thick.
    const Figures& BuildingMaterial(const valkor::ac::BuildingMaterialAttribute& material,
                                    double thickness);
    // The figures of what the variation's usage (usage_kind) builds, as ChooseVariationStructure
    // chooses it; null when it builds no structure.
    const VariationFigures* Variation(const ProductVariation& variation, int usage);
    // The same without keeping the variation's entry, for a caller that asks about each
    // variation once (a listing of the whole catalogue): only the structure's figures are kept,
    // and shared as Variation shares them.
    std::optional<VariationFigures> VariationOnce(const ProductVariation& variation, int usage);

private:
    // The kept figures, or else null. Lock held.
    template <class Map, class Key>
    static std::shared_ptr<const Figures> KeptLocked(const Map& map, const Key& key);
    // Keeps `computed` unless another thread kept figures of the same key first, and answers the
    // kept ones.
    template <class Map, class Key>
    std::shared_ptr<const Figures> Keep(Map& map, const Key& key,
                                        std::shared_ptr<const Figures> computed);

    std::shared_ptr<const Figures> CompositeKept(const valkor::ac::CompositeAttribute& composite);
    std::shared_ptr<const Figures> BasicKept(const valkor::ac::BuildingMaterialAttribute& material,
                                             double thickness);
    std::shared_ptr<const Figures> ComputeComposite(
        const valkor::ac::CompositeAttribute& composite);

    struct KeyHash {
        std::size_t operator()(
            const std::pair<const valkor::ac::BuildingMaterialAttribute*, double>& key) const;
        std::size_t operator()(const std::pair<const ProductVariation*, int>& key) const;
    };

    const valkor::ac::AttributeDatabase& attributes;
    // The values of the database's building materials, made at construction and only read.
    std::unordered_map<const valkor::ac::BuildingMaterialAttribute*, MaterialValues> materials;
    std::shared_mutex mutex;
    std::unordered_map<const valkor::ac::CompositeAttribute*, std::shared_ptr<const Figures>>
        composites;
    std::unordered_map<std::pair<const valkor::ac::BuildingMaterialAttribute*, double>,
                       std::shared_ptr<const Figures>, KeyHash>
        basics;
    std::unordered_map<std::pair<const ProductVariation*, int>, std::optional<VariationFigures>,
                       KeyHash>
        variations;
};

}  // namespace brenk::figures
