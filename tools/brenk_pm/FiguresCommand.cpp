#include "tools/brenk_pm/FiguresCommand.hpp"

#include <algorithm>
#include <iostream>
#include <string>
#include <vector>

#include "controller/CatalogueStartup.hpp"
#include "figures/CatalogueFigures.hpp"
#include "tools/brenk_pm/CommandStatus.hpp"
#include "tools/brenk_pm/FiguresDocument.hpp"

namespace brenk::tools {

namespace {

// The error text without the empty lines the start-up leaves between its steps.
std::string ProblemLines(const std::string& errors) {
    std::string lines;
    std::size_t start = 0;
    while (start < errors.size()) {
        const std::size_t end = std::min(errors.find('\n', start), errors.size());
        if (end > start) {
            lines.append(errors, start, end - start).push_back('\n');
        }
        start = end + 1;
    }
    return lines;
}

}  // namespace

CLI::App* AddFiguresCommand(CLI::App& app, FiguresRequest& request) {
    CLI::App* command = app.add_subcommand(
        "figures",
        "Print the building-physics figures (layers, thermal resistance, U-value, areal mass and "
        "heat capacity, embodied energy and carbon) of every composite and of every variation's "
        "wall, slab, roof and mesh (exit statuses as for check)");
    command->add_option("--format", request.format, "text (default) or json")
        ->check(CLI::IsMember({"text", "json"}));
    return command;
}

// Output is built completely before anything is written, so that a failing load leaves
// standard output empty.
int RunFigures(const FiguresRequest& request) {
    const CatalogueStartup catalogue(request.dataFolder);
    figures::CatalogueFigures figures(catalogue.attributes);
    const std::string errors = catalogue.ErrorText();
    const std::vector<std::string> document = request.format == "json"
                                                  ? FiguresJson(catalogue, figures)
                                                  : FiguresText(catalogue, figures);
    std::cerr << ProblemLines(errors) << std::flush;
    for (const std::string& piece : document) {
        std::cout << piece;
    }
    std::cout << std::flush;
    return StatusOfErrorText(errors);
}

}  // namespace brenk::tools
