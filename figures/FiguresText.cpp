/*
 * Formats computed figures as text lines for a reader. FiguresLines sets the order of the lines
 * and leaves the layers and the U-value to helpers; every measured number goes through
 * ReadableNumber, which does the rounding and writes "-" for an empty value. Nothing is computed
 * here but the U-values, which are asked of the Figures for each flow.
 */
#include "figures/FiguresText.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <system_error>

namespace brenk::figures {

namespace {

// An empty value gives a bare "-" without a unit.
std::string WithUnit(std::optional<double> value, const char* unit) {
    return value ? ReadableNumber(value) + " " + unit : ReadableNumber(value);
}

std::string LayerLine(const LayerInput& layer, std::size_t position) {
    std::string line = "  " + ReadableNumber(layer.thickness) + " m ";
    if (!layer.material) {
        return line + "layer " + std::to_string(position + 1) + " without a building material";
    }
    const MaterialValues& m = *layer.material;
    return line + m.name + " (λ " + WithUnit(m.thermalConductivity, "W/mK") + ", ρ " +
           WithUnit(m.density, "kg/m³") + ", c " + WithUnit(m.heatCapacity, "J/kgK") + ")";
}

// With no flow given and R 0.4 the text is "U 1.75 horizontal, 1.85 upward, 1.64 downward
// (W/m²K)".
std::string UValueLine(const Figures& figures, std::optional<HeatFlow> heatFlow) {
    if (heatFlow) {
        return "U " + WithUnit(figures.UValue(*heatFlow), "W/m²K") + " (" +
               std::string(HeatFlowName(*heatFlow)) + ")";
    }
    std::string line = "U";
    for (const HeatFlow flow : kHeatFlows) {
        line += std::string(flow == kHeatFlows.front() ? " " : ", ") +
                ReadableNumber(figures.UValue(flow)) + " " + std::string(HeatFlowName(flow));
    }
    // UValue is empty for every flow when the resistance is, and a row of dashes needs no unit.
    return line + (figures.resistance ? " (W/m²K)" : "");
}

}  // namespace

std::string ReadableNumber(std::optional<double> value, int digits) {
    if (!value || !std::isfinite(*value)) {
        return "-";
    }
    // Zero must leave before the logarithm, which would be minus infinity and has no int value.
    if (*value == 0) {
        return "0";
    }
    digits = std::max(digits, 1);
    // The power of ten of the first digit: 0.2849 has magnitude -1, so 3 digits need 3 - 1 + 1 = 3
    // decimals and give "0.285". For 12345.6 the decimals stop at 0 and all whole digits stay:
    // "12346".
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(*value))));
    const int decimals = std::max(0, digits - 1 - magnitude);
    // Fixed form writes up to 309 whole digits for the largest double; a digit count too long for
    // the buffer ends in "-" below.
    char buffer[400];
    const std::to_chars_result written =
        std::to_chars(buffer, buffer + sizeof buffer, *value, std::chars_format::fixed, decimals);
    if (written.ec != std::errc()) {
        return "-";
    }
    std::string text(buffer, written.ptr);
    // Only zeros after a point may go, or "1600" would become "16". "2.00" is cut to "2." and then
    // loses its point.
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
    }
    return text == "-0" ? "0" : text;
}

std::vector<std::string> FiguresLines(const Figures& figures, std::optional<HeatFlow> heatFlow) {
    std::vector<std::string> lines;
    lines.push_back("thickness " + WithUnit(figures.thickness, "m") + ", " +
                    std::to_string(figures.layers.size()) +
                    (figures.layers.size() == 1 ? " layer" : " layers"));
    for (std::size_t position = 0; position < figures.layers.size(); ++position) {
        lines.push_back(LayerLine(figures.layers[position], position));
    }
    lines.push_back("R " + WithUnit(figures.resistance, "m²K/W") + ", " +
                    UValueLine(figures, heatFlow));
    lines.push_back("areal mass " + WithUnit(figures.arealMass, "kg/m²") + ", heat capacity " +
                    WithUnit(figures.heatCapacity, "kJ/m²K"));
    lines.push_back("embodied energy " + WithUnit(figures.embodiedEnergy, "MJ/m²") +
                    ", embodied carbon " + WithUnit(figures.embodiedCarbon, "kg CO2e/m²"));
    if (!figures.missing.empty()) {
        std::string line = "missing: ";
        for (const std::string& reason : figures.missing) {
            // Compares addresses, not texts, to find the first reason, which takes no separator.
            line += (&reason == &figures.missing.front() ? "" : "; ") + reason;
        }
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace brenk::figures
