/*
 * Prints the building-physics figures of a loaded catalogue, as JSON with plain numbers or as text
 * blocks. RunFigures loads the folder, lets FiguresJson or FiguresText build the whole document,
 * and then writes the load's problems and the document to separate streams. Both builders go
 * through the composites first and the variations second, and share ForEachVariationFigures, so
 * the two formats cover the same structures in the same order. The CatalogueFigures object passed
 * along supplies the values; nothing is calculated here.
 */
#include "tools/brenk_pm/FiguresCommand.hpp"

#include <iostream>
#include <optional>
#include <string_view>

#include "catalogue/ProductVariation.hpp"
#include "catalogue/VariationUsage.hpp"
#include "controller/CatalogueStartup.hpp"
#include "figures/CatalogueFigures.hpp"
#include "figures/FiguresText.hpp"
#include "support/TextConversion.hpp"
#include "tools/brenk_pm/CommandStatus.hpp"

namespace brenk::tools {

namespace {

using Json = nlohmann::ordered_json;
using figures::CatalogueFigures;
using figures::Figures;
using figures::HeatFlow;
using figures::VariationFigures;

// An empty figure becomes null, so that a reader can tell a value that cannot be computed from a
// real 0.
Json Number(const std::optional<double>& value) {
    return value ? Json(*value) : Json(nullptr);
}

// The figures every structure has, after the keys that say which structure it is; the U-value
// for one heat flow, or for all three.
void AddFigures(Json& object, const Figures& figures, std::optional<HeatFlow> heatFlow) {
    // The ordered JSON type keeps keys as they are inserted, so the order of these assignments is
    // the order in the output.
    object["thickness"] = figures.thickness;
    Json layers = Json::array();
    for (const figures::LayerInput& layer : figures.layers) {
        // A layer without a material still gets its entry, with its thickness and null for the
        // rest, so the array matches the structure layer by layer. The default Json() used below
        // is null too.
        const figures::MaterialValues* material = layer.material ? &*layer.material : nullptr;
        layers.push_back({
            {"buildingMaterial", material ? Json(material->name) : Json(nullptr)},
            {"thickness", layer.thickness},
            {"thermalConductivity", material ? Number(material->thermalConductivity) : Json()},
            {"density", material ? Number(material->density) : Json()},
            {"heatCapacity", material ? Number(material->heatCapacity) : Json()},
        });
    }
    object["layers"] = std::move(layers);
    object["resistance"] = Number(figures.resistance);
    // With a heat flow "uValue" is a single number; without one it is an object with one key for
    // each entry of kHeatFlows. Readers of the JSON have to expect both shapes.
    if (heatFlow) {
        object["uValue"] = Number(figures.UValue(*heatFlow));
    } else {
        Json uValue = Json::object();
        for (const HeatFlow flow : figures::kHeatFlows) {
            uValue[std::string(figures::HeatFlowName(flow))] = Number(figures.UValue(flow));
        }
        object["uValue"] = std::move(uValue);
    }
    object["arealMass"] = Number(figures.arealMass);
    object["heatCapacity"] = Number(figures.heatCapacity);
    object["embodiedEnergy"] = Number(figures.embodiedEnergy);
    object["embodiedCarbon"] = Number(figures.embodiedCarbon);
    object["missing"] = figures.missing;
}

// Calls `each` with every variation, its usage token and its figures, for the usages that build
// a structure, in the catalogue's order.
template <class Each>
void ForEachVariationFigures(const CatalogueStartup& catalogue, CatalogueFigures& figures,
                             Each each) {
    for (const auto& variation : catalogue.productDB.GetVariations()) {
        for (const auto& usage : variation->usages) {
            const int kind = usage->GetIndex();
            // A null result marks a usage that builds no structure and is skipped. A variation
            // with three usages, one of them without a structure, thus leads to two calls of
            // `each`.
            if (const VariationFigures* found = figures.Variation(*variation, kind)) {
                each(*variation, VariationUsageToken(kind), *found);
            }
        }
    }
}

void AddLines(std::string& text, const std::string& head, const Figures& figures,
              std::optional<HeatFlow> heatFlow) {
    // The empty line goes in front of each block but the first, so the text neither begins nor
    // ends with one.
    if (!text.empty()) {
        text += "\n";
    }
    text += head + "\n";
    for (const std::string& line : figures::FiguresLines(figures, heatFlow)) {
        text += "  " + line + "\n";
    }
}

}  // namespace

CLI::App* AddFiguresCommand(CLI::App& app, FiguresRequest& request) {
    CLI::App* command = app.add_subcommand(
        "figures",
        "Print the building-physics figures (layers, thermal resistance, U-value, areal mass and "
        "heat capacity, embodied energy and carbon) of every composite and of every variation's "
        "wall, slab, roof and mesh (exit statuses as for check)");
    // The parser refuses other values, so RunFigures needs to test for "json" alone.
    command->add_option("--format", request.format, "text (default) or json")
        ->check(CLI::IsMember({"text", "json"}));
    return command;
}

Json FiguresJson(const CatalogueStartup& catalogue, CatalogueFigures& figures) {
    // Made an array from the start, so that a catalogue without composites gives [] and not null.
    Json composites = Json::array();
    const auto& all = catalogue.attributes.Composites();
    for (std::size_t position = 0; position < all.size(); ++position) {
        const Figures& composite = figures.Composite(*all[position]);
        // Indexes count from 1: the composite at position 0 is written with index 1, the same
        // number FiguresText puts in its heading.
        Json object = {{"name", composite.name}, {"index", position + 1}};
        AddFigures(object, composite, std::nullopt);
        composites.push_back(std::move(object));
    }
    Json variations = Json::array();
    ForEachVariationFigures(catalogue, figures,
                            [&](const ProductVariation& variation, std::string_view usage,
                                const VariationFigures& found) {
                                // These keys are set before AddFigures runs, which puts them ahead
                                // of the figures in the output.
                                Json object = {
                                    {"id", valkor::ToUtf8(variation.id)},
                                    {"usage", usage},
                                    {"structure", figures::StructureKindName(found.structure)},
                                    {"name", found.name},
                                };
                                // A variation's usage fixes the heat flow, so its U-value is one
                                // number, whereas the composites above pass none and list them
                                // all.
                                AddFigures(object, *found.figures, found.heatFlow);
                                variations.push_back(std::move(object));
                            });
    return {{"composites", std::move(composites)}, {"variations", std::move(variations)}};
}

std::string FiguresText(const CatalogueStartup& catalogue, CatalogueFigures& figures) {
    std::string text;
    const auto& all = catalogue.attributes.Composites();
    for (std::size_t position = 0; position < all.size(); ++position) {
        const Figures& composite = figures.Composite(*all[position]);
        // Passing no heat flow asks FiguresLines for a composite's form, as a composite by itself
        // is not tied to a usage.
        AddLines(text, "Composite " + std::to_string(position + 1) + ": " + composite.name,
                 composite, std::nullopt);
    }
    ForEachVariationFigures(
        catalogue, figures,
        [&](const ProductVariation& variation, std::string_view usage,
            const VariationFigures& found) {
            // The heading reads like "Variation ID, USAGE: KIND NAME", so one variation can head
            // several blocks, told apart by the usage.
            AddLines(text,
                     "Variation " + valkor::ToUtf8(variation.id) + ", " + std::string(usage) +
                         ": " + std::string(figures::StructureKindName(found.structure)) + " " +
                         found.name,
                     *found.figures, found.heatFlow);
        });
    return text;
}

// Output is built completely before anything is written, so that a failing load leaves
// standard output empty.
int RunFigures(const FiguresRequest& request) {
    const CatalogueStartup catalogue(request.dataFolder);
    // Works on the catalogue's attributes, so it is declared after the catalogue and destroyed
    // before it.
    CatalogueFigures figures(catalogue.attributes);
    const std::string errors = catalogue.ErrorText();
    const std::string document =
        request.format == "json"
            ? FiguresJson(catalogue, figures).dump(2, ' ', false, Json::error_handler_t::replace) +
                  "\n"
            : FiguresText(catalogue, figures);
    // Problems are written and flushed before the document, so they come first where both streams
    // share a terminal, and never mix into redirected output.
    std::cerr << ProblemLines(errors) << std::flush;
    std::cout << document << std::flush;
    // The status follows from the load's messages alone; figures that are null or listed as
    // missing do not change it.
    return StatusOfErrorText(errors);
}

}  // namespace brenk::tools
