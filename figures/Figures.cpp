/*
 * Sums the shares of a structure's layers into its building-physics figures and derives the
 * U-value from them. ComputeFigures passes the layers in order to one Sums object, which adds to
 * five separate sums or empties the ones a layer cannot feed, noting the reason. The sums and
 * reasons then go into a Figures, whose TotalResistance and UValue add the surface resistances
 * when asked for a heat flow. An empty optional carries a lacking value through all these steps.
 */
#include "figures/Figures.hpp"

#include <algorithm>
#include <cmath>

namespace brenk::figures {

namespace {

constexpr double kJoulesPerKilojoule = 1000.0;

// NaN and infinity count as lacking, so they cannot spread through a sum.
bool Usable(const std::optional<double>& value) {
    return value && std::isfinite(*value);
}

// Stricter than Usable: it also keeps a zero out of the division by the conductivity.
bool Positive(const std::optional<double>& value) {
    return Usable(value) && *value > 0;
}

// Adds one layer's share to each sum the layer can feed; a sum that meets a lacking value is
// dropped for good.
class Sums {
public:
    // Takes one layer 0.2 m thick with λ 0.5, ρ 1000 and c 900 as R 0.2 / 0.5 = 0.4 and mass 1000
    // × 0.2 = 200. The position counts from 0 and only serves to name the layer.
    void Add(const LayerInput& layer, std::size_t position) {
        if (!std::isfinite(layer.thickness) || layer.thickness < 0) {
            Lack(LayerName(layer, position) + ": no thickness");
            DropAll();
            return;
        }
        if (!layer.material) {
            Lack(LayerName(layer, position) + ": no building material");
            DropAll();
            return;
        }
        // Returns before the material's values are read, so a value lacking in such a layer
        // empties no sum.
        if (layer.thickness == 0) {
            return;
        }
        const MaterialValues& m = *layer.material;
        const double d = layer.thickness;
        if (Positive(m.thermalConductivity)) {
            Add(resistance, d / *m.thermalConductivity);
        } else {
            Drop(resistance, m, "thermal conductivity");
        }
        // Four sums are built on the mass, so all four go at once; the resistance does not need
        // the density and stays. The four calls give the same text, which Lack keeps once.
        if (!Positive(m.density)) {
            Drop(arealMass, m, "density");
            Drop(heatCapacity, m, "density");
            Drop(embodiedEnergy, m, "density");
            Drop(embodiedCarbon, m, "density");
            return;
        }
        const double mass = *m.density * d;
        Add(arealMass, mass);
        if (Positive(m.heatCapacity)) {
            // J becomes kJ: 200 kg/m² × 900 J/(kg·K) / 1000 = 180 kJ/(m²K).
            Add(heatCapacity, mass * *m.heatCapacity / kJoulesPerKilojoule);
        } else {
            Drop(heatCapacity, m, "heat capacity");
        }
        // Usable, not Positive: a value of 0 or below is added as given and may lower the sum.
        if (Usable(m.embodiedEnergy)) {
            Add(embodiedEnergy, mass * *m.embodiedEnergy);
        } else {
            Drop(embodiedEnergy, m, "embodied energy");
        }
        if (Usable(m.embodiedCarbon)) {
            Add(embodiedCarbon, mass * *m.embodiedCarbon);
        } else {
            Drop(embodiedCarbon, m, "embodied carbon");
        }
    }

    // The search is linear over the reasons so far, which keeps them in the order they were first
    // met.
    void Lack(std::string reason) {
        if (std::find(missing.begin(), missing.end(), reason) == missing.end()) {
            missing.push_back(std::move(reason));
        }
    }

    void DropAll() {
        for (std::optional<double>* sum :
             {&resistance, &arealMass, &heatCapacity, &embodiedEnergy, &embodiedCarbon}) {
            sum->reset();
        }
    }

    // Each sum starts at 0, not empty, because empty means dropped: Add would ignore every share
    // of a sum that started empty.
    std::optional<double> resistance = 0.0;
    std::optional<double> arealMass = 0.0;
    std::optional<double> heatCapacity = 0.0;
    std::optional<double> embodiedEnergy = 0.0;
    std::optional<double> embodiedCarbon = 0.0;
    std::vector<std::string> missing;

private:
    static std::string LayerName(const LayerInput& layer, std::size_t position) {
        return layer.material && !layer.material->name.empty()
                   ? layer.material->name
                   : "layer " + std::to_string(position + 1);
    }

    // Skipping an empty sum is what makes a drop final; a later complete layer cannot revive it
    // with a partial total.
    static void Add(std::optional<double>& sum, double share) {
        if (sum) {
            *sum += share;
        }
    }

    // The text has no layer position, so two layers of one material lacking the same value share
    // one reason.
    void Drop(std::optional<double>& sum, const MaterialValues& material, const char* value) {
        sum.reset();
        Lack((material.name.empty() ? std::string("a building material") : material.name) +
             ": no " + value);
    }
};

}  // namespace

std::string_view HeatFlowName(HeatFlow flow) {
    switch (flow) {
        case HeatFlow::Upward:
            return "upward";
        case HeatFlow::Downward:
            return "downward";
        case HeatFlow::Horizontal:
            break;
    }
    return "horizontal";
}

SurfaceResistances SurfaceResistancesOf(HeatFlow flow) {
    switch (flow) {
        case HeatFlow::Upward:
            return {0.10, 0.04};
        case HeatFlow::Downward:
            return {0.17, 0.04};
        case HeatFlow::Horizontal:
            break;
    }
    return {0.13, 0.04};
}

std::optional<double> Figures::TotalResistance(HeatFlow flow) const {
    if (!resistance) {
        return std::nullopt;
    }
    // For horizontal flow and R 0.4 this gives 0.13 + 0.4 + 0.04 = 0.57, and UValue makes 1 /
    // 0.57, about 1.75, of it.
    const SurfaceResistances surfaces = SurfaceResistancesOf(flow);
    return surfaces.inside + *resistance + surfaces.outside;
}

std::optional<double> Figures::UValue(HeatFlow flow) const {
    const std::optional<double> total = TotalResistance(flow);
    if (!total) {
        return std::nullopt;
    }
    return 1.0 / *total;
}

Figures ComputeFigures(const StructureInput& structure) {
    Figures figures;
    figures.name = structure.name;
    figures.layers = structure.layers;
    Sums sums;
    for (std::size_t position = 0; position < structure.layers.size(); ++position) {
        const LayerInput& layer = structure.layers[position];
        sums.Add(layer, position);
        // The total thickness is kept even when the sums are dropped; one NaN or infinite layer is
        // left out so that the rest still adds up.
        if (std::isfinite(layer.thickness)) {
            figures.thickness += layer.thickness;
        }
    }
    // Without layers the loop leaves every sum at its starting 0, which would pass for a real
    // result, so they are emptied here.
    if (structure.layers.empty()) {
        sums.Lack((structure.name.empty() ? std::string("the structure") : structure.name) +
                  ": no layers");
        sums.DropAll();
    }
    figures.resistance = sums.resistance;
    figures.arealMass = sums.arealMass;
    figures.heatCapacity = sums.heatCapacity;
    figures.embodiedEnergy = sums.embodiedEnergy;
    figures.embodiedCarbon = sums.embodiedCarbon;
    figures.missing = std::move(sums.missing);
    return figures;
}

}  // namespace brenk::figures
