#include "tools/brenk_pm/FiguresCommand.hpp"

#include <iostream>
#include <string>
#include <vector>

#include "controller/CatalogueStartup.hpp"
#include "figures/CatalogueFigures.hpp"
#include "tools/brenk_pm/CommandStatus.hpp"
#include "tools/brenk_pm/FiguresDocument.hpp"
#include "tools/brenk_pm/ProcessLifetime.hpp"

namespace brenk::tools {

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
// standard output empty. The catalogue and its figures are kept to the end of the process, as
// check keeps its catalogue.
int RunFigures(const FiguresRequest& request) {
    const CatalogueStartup& catalogue =
        KeepUntilExit(std::make_unique<CatalogueStartup>(request.dataFolder));
    figures::CatalogueFigures& figures =
        KeepUntilExit(std::make_unique<figures::CatalogueFigures>(catalogue.attributes));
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
