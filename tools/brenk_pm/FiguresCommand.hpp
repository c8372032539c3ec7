#pragma once

#include <CLI/CLI.hpp>
#include <string>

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

}  // namespace brenk::tools
