#include "figures/CatalogueFigures.hpp"

#include <bit>
#include <cstdint>
#include <mutex>
#include <shared_mutex>

#include "attributes/AttributeDatabase.hpp"
#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "catalogue/ProductVariation.hpp"

namespace brenk::figures {

// The materials' values are converted once, as composites share their materials; then they are
// only read, by any number of threads without a lock.
CatalogueFigures::CatalogueFigures(const valkor::ac::AttributeDatabase& attributes)
    : attributes(attributes) {
    materials.reserve(attributes.BuildingMaterials().size());
    for (const auto& material : attributes.BuildingMaterials()) {
        materials.try_emplace(material.get(), MaterialValuesOf(*material));
    }
}

// The thickness by its bits (std::hash of a double hashes its bytes one by one), 0 and -0 alike
// since they compare equal.
std::size_t CatalogueFigures::KeyHash::operator()(
    const std::pair<const valkor::ac::BuildingMaterialAttribute*, double>& key) const {
    const double thickness = key.second == 0 ? 0.0 : key.second;
    return std::hash<const void*>()(key.first) ^
           (std::hash<std::uint64_t>()(std::bit_cast<std::uint64_t>(thickness)) *
            0x9E3779B97F4A7C15u);
}

std::size_t CatalogueFigures::KeyHash::operator()(
    const std::pair<const ProductVariation*, int>& key) const {
    return std::hash<const void*>()(key.first) * 8 + static_cast<std::size_t>(key.second);
}

const Figures& CatalogueFigures::Composite(const valkor::ac::CompositeAttribute& composite) {
    return *CompositeKept(composite);
}

std::shared_ptr<const Figures> CatalogueFigures::CompositeOnce(
    const valkor::ac::CompositeAttribute& composite) {
    {
        const std::shared_lock<std::shared_mutex> lock(mutex);
        if (std::shared_ptr<const Figures> kept = KeptLocked(composites, &composite)) {
            return kept;
        }
    }
    return ComputeComposite(composite);
}

const Figures& CatalogueFigures::BuildingMaterial(
    const valkor::ac::BuildingMaterialAttribute& material, double thickness) {
    return *BasicKept(material, thickness);
}

const VariationFigures* CatalogueFigures::Variation(const ProductVariation& variation, int usage) {
    if (!HeatFlowOfUsage(usage)) {
        return nullptr;
    }
    const std::pair<const ProductVariation*, int> key{&variation, usage};
    {
        const std::shared_lock<std::shared_mutex> lock(mutex);
        if (const auto kept = variations.find(key); kept != variations.end()) {
            return kept->second ? &*kept->second : nullptr;
        }
    }
    std::optional<VariationFigures> computed = VariationOnce(variation, usage);
    const std::unique_lock<std::shared_mutex> lock(mutex);
    const auto entry = variations.try_emplace(key, std::move(computed)).first;
    return entry->second ? &*entry->second : nullptr;
}

std::optional<VariationFigures> CatalogueFigures::VariationOnce(const ProductVariation& variation,
                                                                int usage) {
    const std::optional<HeatFlow> heatFlow = HeatFlowOfUsage(usage);
    if (!heatFlow) {
        return std::nullopt;
    }
    const std::optional<VariationStructure> structure =
        ChooseVariationStructure(attributes, variation, usage);
    if (!structure) {
        return std::nullopt;
    }
    VariationFigures chosen;
    chosen.usage = usage;
    chosen.structure = structure->kind;
    chosen.heatFlow = *heatFlow;
    chosen.figures = structure->kind == StructureKind::Composite
                         ? CompositeKept(*structure->composite)
                         : BasicKept(*structure->buildingMaterial, structure->thickness);
    chosen.name = chosen.figures->name;
    chosen.uValue = chosen.figures->UValue(chosen.heatFlow);
    return chosen;
}

template <class Map, class Key>
std::shared_ptr<const Figures> CatalogueFigures::KeptLocked(const Map& map, const Key& key) {
    const auto kept = map.find(key);
    return kept != map.end() ? kept->second : nullptr;
}

template <class Map, class Key>
std::shared_ptr<const Figures> CatalogueFigures::Keep(Map& map, const Key& key,
                                                      std::shared_ptr<const Figures> computed) {
    const std::unique_lock<std::shared_mutex> lock(mutex);
    return map.try_emplace(key, std::move(computed)).first->second;
}

std::shared_ptr<const Figures> CatalogueFigures::CompositeKept(
    const valkor::ac::CompositeAttribute& composite) {
    {
        const std::shared_lock<std::shared_mutex> lock(mutex);
        if (std::shared_ptr<const Figures> kept = KeptLocked(composites, &composite)) {
            return kept;
        }
    }
    return Keep(composites, &composite, ComputeComposite(composite));
}

std::shared_ptr<const Figures> CatalogueFigures::BasicKept(
    const valkor::ac::BuildingMaterialAttribute& material, double thickness) {
    const std::pair<const valkor::ac::BuildingMaterialAttribute*, double> key{&material, thickness};
    {
        const std::shared_lock<std::shared_mutex> lock(mutex);
        if (std::shared_ptr<const Figures> kept = KeptLocked(basics, key)) {
            return kept;
        }
    }
    return Keep(
        basics, key,
        std::make_shared<const Figures>(ComputeFigures(BasicStructure(material, thickness))));
}

std::shared_ptr<const Figures> CatalogueFigures::ComputeComposite(
    const valkor::ac::CompositeAttribute& composite) {
    MaterialValues outsider;
    StructureInput structure = CompositeStructure(
        composite,
        [&](const valkor::ac::BuildingMaterialAttribute& material) -> const MaterialValues& {
            const auto kept = materials.find(&material);
            if (kept != materials.end()) {
                return kept->second;
            }
            outsider = MaterialValuesOf(material);
            return outsider;
        });
    return std::make_shared<const Figures>(ComputeFigures(std::move(structure)));
}

}  // namespace brenk::figures
