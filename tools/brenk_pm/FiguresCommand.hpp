#pragma once

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>
#include <string>

namespace brenk {
class CatalogueStartup;
}  // namespace brenk

namespace brenk::figures {
class CatalogueFigures;
}  // namespace brenk::figures

namespace brenk::tools {

// What `brenk-pm figures` is asked to do.
struct FiguresRequest {
    std::string dataFolder;
    std::string format = "text";  // text or json
};

// Adds the subcommand "figures" and its --format to `app`, writing into `request`, which must
// outlive the parse; the caller adds --data. Returns the subcommand.
CLI::App* AddFiguresCommand(CLI::App& app, FiguresRequest& request);

// Loads the folder as `check` does and prints the figures of every composite and of every
// variation's usage that builds a structure, as text or JSON. The load's problem lines go to
// standard error (without the empty lines between its steps); returns the exit status of their
// text. Throws what the load throws.
int RunFigures(const FiguresRequest& request);

// {"composites": [...], "variations": [...]}: numbers unrounded in SI units, null for a figure
// that cannot be computed. `figures` must be over `catalogue`'s attributes.
nlohmann::ordered_json FiguresJson(const CatalogueStartup& catalogue,
                                   figures::CatalogueFigures& figures);

// The same as text for reading: one block a structure, numbers rounded, blocks separated by an
// empty line.
std::string FiguresText(const CatalogueStartup& catalogue, figures::CatalogueFigures& figures);

}  // namespace brenk::tools
