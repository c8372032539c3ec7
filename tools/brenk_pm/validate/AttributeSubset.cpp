/*
 * Builds a small attribute database with copies of what one product variation needs. CopyReachable
 * looks up the attributes the variation names in the full database and hands them to a Copier,
 * which follows the references from composite to building material to surface to fill and copies
 * each attribute once. A copy is kept with the position of its original, so that the finished
 * lists follow the full database's order whatever order the copies were made in. The positions
 * must therefore come from the same database as the originals.
 */
#include "tools/brenk_pm/validate/AttributeSubset.hpp"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "attributes/BuildingMaterialAttribute.hpp"
#include "attributes/CompositeAttribute.hpp"
#include "attributes/FillAttribute.hpp"
#include "attributes/ImageFillAttribute.hpp"
#include "attributes/SurfaceMaterialAttribute.hpp"
#include "attributes/SymbolFillAttribute.hpp"
#include "attributes/VectorFillAttribute.hpp"

namespace brenk::validate {

namespace {

using namespace valkor::ac;

template <class T>
using Listed = std::vector<std::pair<std::size_t, std::shared_ptr<T>>>;

// Sorts by position, then drops the positions: copies of originals at 7, 2 and 5 come out in the
// order 2, 5, 7 and now stand at 0, 1 and 2. The order matters when two attributes share a name,
// because a look-up finds the first.
template <class T>
std::vector<std::shared_ptr<T>> InOrder(Listed<T> listed) {
    std::sort(listed.begin(), listed.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::shared_ptr<T>> list;
    list.reserve(listed.size());
    for (auto& [position, attribute] : listed) {
        list.push_back(std::move(attribute));
    }
    return list;
}

// Its copy methods accept null and give null back, so a name that was not found or an unset
// reference needs no check by the caller. Take moves the lists out and so has to be the last call.
class Copier {
public:
    explicit Copier(const AttributePositions& positions) : positions(positions) {}

    std::shared_ptr<FillAttribute> Fill(const std::shared_ptr<FillAttribute>& original) {
        if (!original) {
            return nullptr;
        }
        if (auto done = Done<FillAttribute>(original)) {
            return done;
        }
        // The copy is made as the fill's actual class, since copying it as a plain FillAttribute
        // would lose the members of the derived class. A fill of none of these three classes gives
        // null and is not kept.
        std::shared_ptr<FillAttribute> copy;
        if (auto symbol = std::dynamic_pointer_cast<SymbolFillAttribute>(original)) {
            copy = std::make_shared<SymbolFillAttribute>(*symbol);
        } else if (auto vector = std::dynamic_pointer_cast<VectorFillAttribute>(original)) {
            copy = std::make_shared<VectorFillAttribute>(*vector);
        } else if (auto image = std::dynamic_pointer_cast<ImageFillAttribute>(original)) {
            copy = std::make_shared<ImageFillAttribute>(*image);
        } else {
            return nullptr;
        }
        Keep(original, copy, fills);
        return copy;
    }

    std::shared_ptr<SurfaceMaterialAttribute> Surface(
        const std::shared_ptr<SurfaceMaterialAttribute>& original) {
        return CopyOnce(original, surfaces,
                        [this](SurfaceMaterialAttribute& copy) { copy.fill = Fill(copy.fill); });
    }

    std::shared_ptr<BuildingMaterialAttribute> BuildingMaterial(
        const std::shared_ptr<BuildingMaterialAttribute>& original) {
        return CopyOnce(original, buildingMaterials, [this](BuildingMaterialAttribute& copy) {
            copy.cutFill = Fill(copy.cutFill);
            copy.cutMaterial = Surface(copy.cutMaterial);
        });
    }

    std::shared_ptr<CompositeAttribute> Composite(
        const std::shared_ptr<CompositeAttribute>& original) {
        return CopyOnce(original, composites, [this](CompositeAttribute& copy) {
            // Skins that share a building material in the original share its one copy too, because
            // the second request finds the first one's result.
            for (CompositeSkin& skin : copy.skins) {
                skin.buildingMaterial = BuildingMaterial(skin.buildingMaterial);
            }
        });
    }

    AttributeDatabase Take() {
        return AttributeDatabase(InOrder(std::move(fills)), InOrder(std::move(surfaces)),
                                 InOrder(std::move(buildingMaterials)),
                                 InOrder(std::move(composites)));
    }

private:
    // The one copy of `original`, made on first use with its references pointed at copies.
    template <class T, class PointReferences>
    std::shared_ptr<T> CopyOnce(const std::shared_ptr<T>& original, Listed<T>& list,
                                PointReferences pointReferences) {
        if (!original) {
            return nullptr;
        }
        if (auto done = Done<T>(original)) {
            return done;
        }
        // The fresh copy still refers to the original's attributes. Until pointReferences has
        // replaced those references, a write through them would reach the full database.
        auto copy = std::make_shared<T>(*original);
        Keep(original, copy, list);
        pointReferences(*copy);
        return copy;
    }

    template <class T>
    std::shared_ptr<T> Done(const std::shared_ptr<T>& original) const {
        const auto found = copies.find(original.get());
        // The map holds copies of all kinds as Attribute pointers, so the result is cast back to
        // the kind asked for.
        return found == copies.end() ? nullptr : std::dynamic_pointer_cast<T>(found->second);
    }

    template <class T, class Copy>
    void Keep(const std::shared_ptr<T>& original, const std::shared_ptr<Copy>& copy,
              Listed<T>& list) {
        copies.emplace(original.get(), copy);
        // The position is asked for by the original's address, as the copy's own address is not in
        // the position map.
        list.emplace_back(positions.Of(original.get()), copy);
    }

    const AttributePositions& positions;
    // Keyed by the original's address, so the full database has to outlive the Copier.
    std::unordered_map<const Attribute*, std::shared_ptr<Attribute>> copies;
    Listed<FillAttribute> fills;
    Listed<SurfaceMaterialAttribute> surfaces;
    Listed<BuildingMaterialAttribute> buildingMaterials;
    Listed<CompositeAttribute> composites;
};

template <class T>
void Index(const std::vector<std::shared_ptr<T>>& list,
           std::unordered_map<const Attribute*, std::size_t>& positions) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        positions.emplace(list[i].get(), i);
    }
}

}  // namespace

AttributePositions::AttributePositions(const AttributeDatabase& attributes) {
    Index(attributes.Fills(), positions);
    Index(attributes.SurfaceMaterials(), positions);
    Index(attributes.BuildingMaterials(), positions);
    Index(attributes.Composites(), positions);
}

// An attribute that is not in the database gives 0, the same as the first attribute of a list.
std::size_t AttributePositions::Of(const Attribute* attribute) const {
    const auto found = positions.find(attribute);
    return found == positions.end() ? 0 : found->second;
}

AttributeDatabase CopyReachable(const AttributeDatabase& full, const AttributePositions& positions,
                                const ProductVariation& variation) {
    const AttributeIds& ids = variation.attributeIds;
    Copier copier(positions);
    // The returned copies can be ignored here, because the Copier keeps them in its lists until
    // Take.
    copier.Fill(full.FindFill(ids.fill2D));
    copier.Fill(full.FindFill(ids.imageFill2D));
    copier.Surface(full.FindSurfaceMaterial(ids.surfaceMaterial));
    copier.BuildingMaterial(full.FindBuildingMaterial(ids.buildingMaterial));
    for (const std::wstring& name : ids.composites) {
        copier.Composite(full.FindComposite(name));
    }
    return copier.Take();
}

}  // namespace brenk::validate
