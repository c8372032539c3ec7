#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenk::figures {

// The physical values of a building material as a source gives them; a value the source lacks
// stays empty. Units: thermal conductivity W/(m·K), density kg/m³, specific heat capacity
// J/(kg·K), embodied energy (MJ) and embodied carbon (kg CO2e) per kilogram.
struct MaterialValues {
    // UTF-8; names the material in the reasons of missing figures.
    std::string name;
    std::optional<double> thermalConductivity;
    std::optional<double> density;
    std::optional<double> heatCapacity;
    std::optional<double> embodiedEnergy;
    std::optional<double> embodiedCarbon;
};

// One layer of a structure.
struct LayerInput {
    // Empty when the layer names no building material.
    std::optional<MaterialValues> material;
    // Metres.
    double thickness = 0.0;
};

// A structure as a source lists it: a composite's skins in their order, or the one layer of a
// basic structure.
struct StructureInput {
    // UTF-8; names the structure in the reason of a structure without layers.
    std::string name;
    std::vector<LayerInput> layers;
};

// The direction of the heat flow through a plane element, which decides its surface resistances.
enum class HeatFlow { Horizontal, Upward, Downward };

inline constexpr std::array<HeatFlow, 3> kHeatFlows = {HeatFlow::Horizontal, HeatFlow::Upward,
                                                       HeatFlow::Downward};

// "horizontal", "upward", "downward".
std::string_view HeatFlowName(HeatFlow flow);

// Inside and outside surface resistances, m²K/W, of EN ISO 6946 for plane elements: horizontal
// 0.13 and 0.04, upward 0.10 and 0.04, downward 0.17 and 0.04.
struct SurfaceResistances {
    double inside = 0.0;
    double outside = 0.0;
};
SurfaceResistances SurfaceResistancesOf(HeatFlow flow);

// The building-physics figures of one structure of plane homogeneous layers. A figure is empty
// when a layer lacks a value it needs, never 0 or infinite; `missing` then says which.
struct Figures {
    // The structure's name, as given.
    std::string name;
    // The sum of the layers' finite thicknesses, m.
    double thickness = 0.0;
    // The layers the figures were computed from, as given.
    std::vector<LayerInput> layers;
    // R = Σ d/λ, m²K/W.
    std::optional<double> resistance;
    // Σ ρd, kg/m².
    std::optional<double> arealMass;
    // Σ ρcd, kJ/(m²K).
    std::optional<double> heatCapacity;
    // Σ ρd × the material's embodied energy per kg, MJ/m².
    std::optional<double> embodiedEnergy;
    // Σ ρd × the material's embodied carbon per kg, kg CO2e/m².
    std::optional<double> embodiedCarbon;
    // Why figures are empty, one text per lacking value in layer order, each text once:
    // "Brenk EPS: no thermal conductivity", "layer 2: no building material", "Wall: no layers".
    std::vector<std::string> missing;

    // R_T = R_si + R + R_se, m²K/W; empty when `resistance` is.
    std::optional<double> TotalResistance(HeatFlow flow) const;
    // U = 1 / R_T, W/(m²K); empty when `resistance` is.
    std::optional<double> UValue(HeatFlow flow) const;
};

// Computes the figures of `structure`. A value counts as lacking when it is empty or not finite;
// thermal conductivity, density and heat capacity also when not above 0 (embodied carbon may be
// below 0: stored carbon). A layer of thickness 0 adds nothing and needs nothing; a negative or
// not finite thickness, a layer without a building material and a structure without layers
// leave every figure empty. A figure needs: the resistance every layer's thermal conductivity;
// the areal mass every density; the heat capacity every density and heat capacity; the embodied
// figures every density and the value itself. Never throws but std::bad_alloc.
Figures ComputeFigures(const StructureInput& structure);

}  // namespace brenk::figures
