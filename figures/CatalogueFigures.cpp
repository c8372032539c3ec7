/*
 * Computes the figures of composites, single material layers and variations on first request and
 * answers later requests from three maps guarded by one mutex. The public methods take the lock
 * and leave the work to the Locked helpers, which expect it to be held. Variation must call those
 * helpers and not the public methods, because the mutex is not recursive. A variation's entry
 * shares its figures with the composite or material entry they came from.
 */
#include "figures/CatalogueFigures.hpp"

#include "attributes/AttributeDatabase.hpp"
#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "catalogue/ProductVariation.hpp"

namespace brenk::figures {

CatalogueFigures::CatalogueFigures(const valkor::ac::AttributeDatabase& attributes)
    : attributes(attributes) {}

const Figures& CatalogueFigures::Composite(const valkor::ac::CompositeAttribute& composite) {
    const std::lock_guard<std::mutex> lock(mutex);
    // The reference stays good after the lock is released, since the map keeps its shared pointer
    // and no entry is ever erased or replaced.
    return *CompositeLocked(composite);
}

const Figures& CatalogueFigures::BuildingMaterial(
    const valkor::ac::BuildingMaterialAttribute& material, double thickness) {
    const std::lock_guard<std::mutex> lock(mutex);
    return *BuildingMaterialLocked(material, thickness);
}

const VariationFigures* CatalogueFigures::Variation(const ProductVariation& variation, int usage) {
    const std::lock_guard<std::mutex> lock(mutex);
    const auto [entry, added] = variations.try_emplace({&variation, usage});
    // The new entry starts as an empty optional and stays so when no structure is chosen, so the
    // answer "none" is remembered too and the planning is not repeated.
    if (added) {
        const std::optional<VariationStructure> structure =
            ChooseVariationStructure(attributes, variation, usage);
        if (structure) {
            VariationFigures& chosen = entry->second.emplace();
            chosen.usage = usage;
            chosen.structure = structure->kind;
            // Dereferenced unchecked: ChooseVariationStructure answers nothing for a usage without
            // a heat flow, so a chosen structure implies one.
            chosen.heatFlow = *HeatFlowOfUsage(usage);
            chosen.figures =
                structure->kind == StructureKind::Composite
                    ? CompositeLocked(*structure->composite)
                    : BuildingMaterialLocked(*structure->buildingMaterial, structure->thickness);
            chosen.name = chosen.figures->name;
            chosen.uValue = chosen.figures->UValue(chosen.heatFlow);
        }
    }
    // Points into a map node, which later insertions do not move.
    return entry->second ? &*entry->second : nullptr;
}

std::shared_ptr<const Figures> CatalogueFigures::CompositeLocked(
    const valkor::ac::CompositeAttribute& composite) {
    // The first request inserts a null pointer, which marks figures not computed yet. If the
    // computation throws, the null stays and the next request tries again.
    std::shared_ptr<const Figures>& figures = composites[&composite];
    if (!figures) {
        figures = std::make_shared<const Figures>(ComputeFigures(CompositeStructure(composite)));
    }
    return figures;
}

std::shared_ptr<const Figures> CatalogueFigures::BuildingMaterialLocked(
    const valkor::ac::BuildingMaterialAttribute& material, double thickness) {
    // The thickness is compared exactly: 0.24 and 0.25 metres of one material are two entries, and
    // so are two values that differ only by rounding.
    std::shared_ptr<const Figures>& figures = basics[{&material, thickness}];
    if (!figures) {
        figures =
            std::make_shared<const Figures>(ComputeFigures(BasicStructure(material, thickness)));
    }
    return figures;
}

}  // namespace brenk::figures
