#pragma once

#include <string>
#include <utility>
#include <vector>

#include "catalogue_diff/CatalogueChange.hpp"
#include "figures/CatalogueFigures.hpp"

namespace brenk {
class ProductVariation;
}  // namespace brenk

namespace brenk::catalogue_diff {

// The figures a create of a variation gives its elements, per usage that builds a structure, as
// the figures library tells them for one loaded catalogue (each structure computed once). The
// database must outlive this object, unchanged.
class CreateFigures {
public:
    explicit CreateFigures(const valkor::ac::AttributeDatabase& attributes);

    // "USAGE.uValue" (W/(m²K), for the usage's heat flow), "USAGE.arealMass" (kg/m²),
    // "USAGE.heatCapacity" (kJ/(m²K)), "USAGE.embodiedEnergy" (MJ/m²), "USAGE.embodiedCarbon"
    // (kg CO2e/m²), USAGE the usage's token, each to four significant digits, so that a change
    // shows only where a reader would see one; null where the figure cannot be told. The
    // variation must be of the database's catalogue and outlive this object.
    std::vector<std::pair<std::string, Json>> Of(const ProductVariation& variation);

private:
    figures::CatalogueFigures figures;
};

}  // namespace brenk::catalogue_diff
