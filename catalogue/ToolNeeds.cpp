/*
 * Works out which attribute and library part indices a tool of a given usage kind needs for a
 * variation, and records what is lacking. PlanToolDefaults builds a Planner for one run; Plan
 * branches on the usage and the helpers resolve names through the caller's ToolNeedsLookUp,
 * filling one shared ToolPlan. Shortfalls are collected in the plan instead of being thrown, and
 * the ToolLookUps value decides whether the later look-ups still run after one is found.
 */
#include "catalogue/ToolNeeds.hpp"

#include <algorithm>

#include "catalogue/ProductVariation.hpp"
#include "catalogue/SymbolChoices.hpp"

namespace brenk {

namespace {

class Planner {
public:
    Planner(const ProductVariation& variation, int usage, ToolNeedsLookUp& lookUp,
            ToolLookUps lookUps)
        : variation(variation), ids(variation.attributeIds), lookUp(lookUp), lookUps(lookUps) {
        plan.usage = usage;
    }

    ToolPlan Plan(int symbol2DMode) {
        switch (plan.usage) {
            case usage_kind::Wall:
                Structure();
                break;
            case usage_kind::Slab:
                // For slabs the vector symbol takes index 0 without any look-up, the bitmap symbol
                // looks up the image fill, and any other mode gives -1.
                if (symbol2DMode == 1) {
                    plan.fillIndex = 0;
                } else if (symbol2DMode == 2) {
                    plan.fillIndex = lookUp.LookUpFillIndex(ids.imageFill2D);
                } else {
                    plan.fillIndex = -1;
                }
                Covered();
                break;
            case usage_kind::Roof:
                // Only the vector symbol sets a fill for a roof; in the other modes both fill
                // members keep their initial values.
                if (symbol2DMode == 1) {
                    plan.symbolFillUnnamed = ids.fill2D.empty();
                    plan.fillIndex = lookUp.LookUpFillIndex(ids.fill2D);
                }
                Covered();
                break;
            case usage_kind::Fill:
                ChosenSymbolFill(symbol2DMode);
                // Without a chosen symbol no fill was looked up, so this case is told apart first
                // and the plan gets one of the two shortfalls, not both.
                if (symbol2DMode != 1 && symbol2DMode != 2) {
                    Lack(ToolShortfall::NoSymbolChosen);
                } else if (plan.fillIndex < 1) {
                    Lack(ToolShortfall::NoSymbolFill);
                }
                break;
            case usage_kind::Mesh:
                Mesh(symbol2DMode);
                break;
            case usage_kind::Object:
            case usage_kind::Skylight:
                plan.libraryPartIndex = lookUp.LibraryPartIndex(ids.gsmObject);
                if (plan.libraryPartIndex == 0) {
                    Lack(ToolShortfall::NoLibraryPart);
                }
                break;
            // An unknown usage gives a plan with nothing but the usage filled in, and no
            // shortfall.
            default:
                break;
        }
        // The plan is moved out of the member, so a Planner is good for a single call of Plan.
        return std::move(plan);
    }

private:
    // Example: a slab without a surface material skips Structure unless every look-up is wanted,
    // so its plan then says nothing about a missing structure.
    bool GoOn() const { return lookUps == ToolLookUps::Every || plan.shortfalls.empty(); }
    void Lack(ToolShortfall shortfall) { plan.shortfalls.push_back(shortfall); }

    // The fill of the chosen 2D symbol: the vector fill, the image fill, or 0 for none.
    void ChosenSymbolFill(int symbol2DMode) {
        if (symbol2DMode == 1 || symbol2DMode == 2) {
            const std::wstring& name = SymbolFillName(ids, symbol2DMode);
            // Noted apart from the index, so that a variation naming no fill can be told from one
            // whose named fill was not found.
            plan.symbolFillUnnamed = name.empty();
            plan.fillIndex = lookUp.LookUpFillIndex(name);
        }
    }

    // The building material with the variation's thickness, or else the first composite.
    void Structure() {
        const std::int16_t buildingMaterial =
            lookUp.LookUpBuildingMaterialIndex(ids.buildingMaterial);
        // A found building material settles the matter: index 5 with thickness 0 gives
        // NoThickness, and the composite is not tried. With no building material and composite
        // index 3, the plan gets structure 3 marked as composite and its thickness is left alone.
        if (buildingMaterial < 1) {
            // Only the first composite counts; an empty list is looked up as an empty name.
            const std::int16_t composite = lookUp.LookUpCompositeIndex(
                ids.composites.empty() ? std::wstring() : ids.composites.front());
            if (composite > 0) {
                plan.isComposite = true;
                plan.structureIndex = composite;
            } else {
                Lack(ToolShortfall::NoStructure);
            }
        } else if (variation.thickness > 0) {
            plan.structureIndex = buildingMaterial;
            plan.thickness = variation.thickness;
        } else {
            Lack(ToolShortfall::NoThickness);
        }
    }

    // Slabs and roofs: the surface material comes before the structure.
    void Covered() {
        plan.surfaceMaterialIndex = lookUp.LookUpSurfaceMaterialIndex(ids.surfaceMaterial);
        if (plan.surfaceMaterialIndex < 1) {
            Lack(ToolShortfall::NoSurfaceMaterial);
        }
        if (GoOn()) {
            Structure();
        }
    }

    void Mesh(int symbol2DMode) {
        ChosenSymbolFill(symbol2DMode);
        plan.structureIndex = lookUp.LookUpBuildingMaterialIndex(ids.buildingMaterial);
        plan.thickness = variation.thickness;
        // A mesh has no composite to fall back on. Both this test and the thickness test run
        // before GoOn, so a plan can hold two shortfalls even when the look-ups stop early.
        if (plan.structureIndex < 1) {
            Lack(ToolShortfall::NoBuildingMaterial);
        }
        // Written as a negation so that a NaN thickness counts as missing too; a test for <= 0
        // would let it through.
        if (!(variation.thickness > 0)) {
            Lack(ToolShortfall::NoThickness);
        }
        if (!GoOn()) {
            return;
        }
        plan.surfaceMaterialIndex = lookUp.LookUpSurfaceMaterialIndex(ids.surfaceMaterial);
        if (plan.surfaceMaterialIndex < 1) {
            Lack(ToolShortfall::NoSurfaceMaterial);
        }
    }

    // The variation, its identifiers and the look-up are held by reference and must outlive the
    // planner, which the temporary in PlanToolDefaults ensures.
    const ProductVariation& variation;
    const AttributeIds& ids;
    ToolNeedsLookUp& lookUp;
    ToolLookUps lookUps;
    ToolPlan plan;
};

}  // namespace

bool ToolPlan::Lacks(ToolShortfall shortfall) const {
    return std::find(shortfalls.begin(), shortfalls.end(), shortfall) != shortfalls.end();
}

ToolPlan PlanToolDefaults(const ProductVariation& variation, int usage, int symbol2DMode,
                          ToolNeedsLookUp& lookUp, ToolLookUps lookUps) {
    return Planner(variation, usage, lookUp, lookUps).Plan(symbol2DMode);
}

}  // namespace brenk
