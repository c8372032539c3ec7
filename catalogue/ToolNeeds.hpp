#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace brenk {

class ProductVariation;

// The usage kinds by number, as VariationUsage::GetIndex gives them.
namespace usage_kind {
inline constexpr int Wall = 0;
inline constexpr int Slab = 1;
inline constexpr int Roof = 2;
inline constexpr int Fill = 3;
inline constexpr int Mesh = 4;
inline constexpr int Object = 5;
inline constexpr int Skylight = 6;
}  // namespace usage_kind

// A variation's thickness, which the product database gives in centimetres, in the metres the
// host's tools (and a structure's layers) take.
constexpr double ThicknessInMetres(double centimetres) {
    return centimetres / 100.0;
}

// Where a tool's defaults find what a variation names. Attribute indexes: 1 or more for an
// attribute that can be used, anything else for none; a library part index: 0 for none. The add-on
// asks the open project (and reports what it misses), the release check the data files.
class ToolNeedsLookUp {
public:
    virtual std::int16_t LookUpFillIndex(const std::wstring& name) = 0;
    virtual std::int16_t LookUpSurfaceMaterialIndex(const std::wstring& name) = 0;
    virtual std::int16_t LookUpBuildingMaterialIndex(const std::wstring& name) = 0;
    virtual std::int16_t LookUpCompositeIndex(const std::wstring& name) = 0;
    virtual std::int32_t LibraryPartIndex(const std::wstring& name) = 0;

protected:
    ~ToolNeedsLookUp() = default;
};

// Why a tool's defaults cannot be set.
enum class ToolShortfall {
    // Slab, roof, mesh: no surface material.
    NoSurfaceMaterial,
    // Wall, slab, roof: neither a building material nor a first composite.
    NoStructure,
    // A building material without a thickness above 0 (wall, slab, roof, mesh).
    NoThickness,
    // Mesh: no building material.
    NoBuildingMaterial,
    // Fill: no 2D symbol is chosen, so there is no fill to take (by design: nothing is set).
    NoSymbolChosen,
    // Fill: the chosen 2D symbol's fill is not there.
    NoSymbolFill,
    // Object, skylight: the gsmObject is not in the libraries.
    NoLibraryPart,
};

// What one tool's defaults will be for a variation, a usage and a 2D symbol, or why they cannot
// be set.
struct ToolPlan {
    int usage = 0;
    // In the order the needs are looked up; empty when the defaults can be set.
    std::vector<ToolShortfall> shortfalls;
    // Walls, slabs, roofs: a composite (thickness 0) or a building material with the variation's
    // thickness; a mesh's building material and thickness.
    bool isComposite = false;
    std::int16_t structureIndex = 0;
    double thickness = 0.0;
    std::int16_t surfaceMaterialIndex = 0;
    // As the tool's setter takes it: slab -1 for no 2D fill, 0 for the vector symbol, above 0 the
    // image fill; roof, fill and mesh the chosen symbol's fill (0 for none).
    std::int16_t fillIndex = 0;
    std::int32_t libraryPartIndex = 0;
    // The chosen 2D symbol takes its fill from the variation (roof with the vector symbol; fill
    // and mesh with the vector or bitmap symbol) and the variation names none.
    bool symbolFillUnnamed = false;

    bool Settable() const { return shortfalls.empty(); }
    bool Lacks(ToolShortfall shortfall) const;
};

enum class ToolLookUps {
    // Stops at the first shortfall, as the add-on does: what is not needed is not looked up.
    UntilShortfall,
    // Looks up every need, so that each shortfall is known.
    Every,
};

// Decides the defaults of the usage's tool (usage_kind) for the variation with the 2D symbol
// `symbol2DMode` (0 none, 1 vector, 2 bitmap), asking `lookUp` in the add-on's order: the chosen
// symbol's fill first, then the surface material (slab, roof), then the building material or
// else the first composite; a mesh's building material and thickness before its surface
// material; the gsmObject of an object or skylight. An unknown usage needs and gets nothing.
ToolPlan PlanToolDefaults(const ProductVariation& variation, int usage, int symbol2DMode,
                          ToolNeedsLookUp& lookUp,
                          ToolLookUps lookUps = ToolLookUps::UntilShortfall);

}  // namespace brenk
