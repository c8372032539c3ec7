/*
 * Turns the figures computed for a variation's usages into a flat list of named JSON values. Of
 * asks the figures member about one usage after another and passes each result through Rounded, so
 * two catalogues are compared by the number a reader would see and not by its last binary digits.
 */
#include "catalogue_diff/VariationFigures.hpp"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/ProductVariation.hpp"
#include "catalogue/VariationUsage.hpp"
#include "figures/FiguresText.hpp"

namespace brenk::catalogue_diff {

namespace {

constexpr int kDigits = 4;

// The figure as the text shows it, read back without the locale's decimal point.
Json Rounded(std::optional<double> value) {
    // A figure that cannot be told stays null, which keeps it apart from a real zero.
    if (!value) {
        return Json(nullptr);
    }
    const std::string text = figures::ReadableNumber(value, kDigits);
    double rounded = 0.0;
    // Parsing the text back gives a JSON number instead of a string: the text 0.2346 becomes the
    // number 0.2346.
    std::from_chars(text.data(), text.data() + text.size(), rounded);
    return Json(rounded);
}

}  // namespace

CreateFigures::CreateFigures(const valkor::ac::AttributeDatabase& attributes)
    : figures(attributes) {}

std::vector<std::pair<std::string, Json>> CreateFigures::Of(const ProductVariation& variation) {
    std::vector<std::pair<std::string, Json>> values;
    for (const auto& usage : variation.usages) {
        const figures::VariationFigures* built = figures.Variation(variation, usage->GetIndex());
        // A usage without a built structure adds no entries at all, not five nulls.
        if (!built) {
            continue;
        }
        const std::string prefix = std::string(VariationUsageToken(usage->GetIndex())) + ".";
        const figures::Figures& of = *built->figures;
        values.emplace_back(prefix + "uValue", Rounded(built->uValue));
        values.emplace_back(prefix + "arealMass", Rounded(of.arealMass));
        values.emplace_back(prefix + "heatCapacity", Rounded(of.heatCapacity));
        values.emplace_back(prefix + "embodiedEnergy", Rounded(of.embodiedEnergy));
        values.emplace_back(prefix + "embodiedCarbon", Rounded(of.embodiedCarbon));
    }
    return values;
}

}  // namespace brenk::catalogue_diff
