/*
 * Turns attributes into SVG pictures and the computed figures of a usage into labelled Hungarian
 * text. Pictures pass from description through rendering to SVG, while figures are looked up,
 * converted to display units and given a decimal comma. Both paths answer with something empty
 * when there is nothing to show, so callers test for that instead of catching an error.
 */
#include "report/Blocks.hpp"

#include <exception>

#include "figures/FiguresText.hpp"
#include "preview/CatalogueSource.hpp"
#include "preview/Renderer.hpp"
#include "preview/SvgWriter.hpp"

namespace brenk::report {

namespace {

using figures::ReadableNumber;

// The view points to a string literal, so it stays valid however long the caller keeps it.
std::string_view HeatFlowWords(figures::HeatFlow flow) {
    switch (flow) {
        case figures::HeatFlow::Horizontal:
            return "vízszintes hőáram";
        case figures::HeatFlow::Upward:
            return "felfelé irányuló hőáram";
        case figures::HeatFlow::Downward:
            break;
    }
    return "lefelé irányuló hőáram";
}

// A missing value gives the words for "cannot be computed" and no unit.
std::string WithUnit(std::optional<double> value, const char* unit) {
    return value ? ReadableNumber(value) + " " + unit : std::string("nem számítható");
}

// Replaces every full stop, so it may take a number with its unit, as "0.035 W/mK" becomes "0,035
// W/mK", but must not be given a name, whose own full stops would change too.
std::string Decimal(std::string number) {
    for (char& c : number) {
        if (c == '.') {
            c = ',';
        }
    }
    return number;
}

}  // namespace

Blocks::Blocks(const valkor::ac::AttributeDatabase& attributes) : figures(attributes) {}

std::string Blocks::PreviewSvg(const valkor::ac::Attribute& attribute) {
    preview::PreviewOptions options;
    options.size = {kPreviewSide, kPreviewSide};
    // The page names the attribute beside its picture; without the caption, attributes that look
    // alike share one file.
    options.caption = false;
    // Image fills show their labelled placeholder: the site embeds no file from outside the
    // catalogue's icons.
    try {
        return preview::ToSvg(preview::RenderPreview(preview::Describe(attribute), options));
    } catch (const std::bad_alloc&) {
        // Running out of memory says nothing about the attribute, so it must not pass for an
        // attribute without a picture.
        throw;
    } catch (const std::exception&) {
        return {};
    }
}

StructureFigures Blocks::UsageFigures(const ProductVariation& variation, int usage) {
    StructureFigures shown;
    const figures::VariationFigures* found = figures.Variation(variation, usage);
    // Either no structure is found for the usage or it has no figures; both give the empty result.
    if (found == nullptr || !found->figures) {
        return shown;
    }
    const figures::Figures& values = *found->figures;
    shown.structure =
        (found->structure == figures::StructureKind::Composite ? "Rétegzett szerkezet: "
                                                               : "Egy rétegű szerkezet: ") +
        found->name + ", " + Decimal(ReadableNumber(values.thickness * 100)) + " cm";
    // Layers keep their order and turn from metres to centimetres, 0.125 to 12.5. One without a
    // material shows its thickness alone, under a placeholder name.
    for (const figures::LayerInput& layer : values.layers) {
        std::string value = Decimal(ReadableNumber(layer.thickness * 100)) + " cm";
        if (layer.material) {
            value += "; λ " + Decimal(WithUnit(layer.material->thermalConductivity, "W/mK")) +
                     "; ρ " + Decimal(WithUnit(layer.material->density, "kg/m³")) + "; c " +
                     Decimal(WithUnit(layer.material->heatCapacity, "J/kgK"));
        }
        shown.layers.push_back(
            {layer.material ? layer.material->name : std::string("(nincs építőanyag)"),
             std::move(value)});
    }
    shown.figures = {
        {"Hőátbocsátási tényező U (" + std::string(HeatFlowWords(found->heatFlow)) + ")",
         Decimal(WithUnit(found->uValue, "W/m²K"))},
        {"A rétegek hővezetési ellenállása R", Decimal(WithUnit(values.resistance, "m²K/W"))},
        {"Felületi tömeg", Decimal(WithUnit(values.arealMass, "kg/m²"))},
        {"Fajlagos hőtároló képesség", Decimal(WithUnit(values.heatCapacity, "kJ/m²K"))},
        {"Beépített energia", Decimal(WithUnit(values.embodiedEnergy, "MJ/m²"))},
        {"Beépített szén", Decimal(WithUnit(values.embodiedCarbon, "kg CO₂e/m²"))},
    };
    // Passed on as it is, beside the figures that show no value.
    shown.missing = values.missing;
    return shown;
}

}  // namespace brenk::report
