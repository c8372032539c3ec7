#pragma once

#include <optional>
#include <string>
#include <vector>

#include "figures/Figures.hpp"

namespace brenk::figures {

// `value` rounded for reading: `digits` significant digits (at least 1) but never in exponent
// form, trailing zeros dropped ("0.038", "1600", "0.285"); "-" for an empty value.
std::string ReadableNumber(std::optional<double> value, int digits = 3);

// The figures as lines for a reader, numbers rounded, each with its unit: the layers (thickness,
// name, λ, ρ, c), the resistance, the U-value for `heatFlow` or, when empty, for all three flows,
// the areal mass and heat capacity, the embodied energy and carbon, and a line of what is
// missing when anything is. UTF-8, no line ends.
std::vector<std::string> FiguresLines(const Figures& figures,
                                      std::optional<HeatFlow> heatFlow = std::nullopt);

}  // namespace brenk::figures
