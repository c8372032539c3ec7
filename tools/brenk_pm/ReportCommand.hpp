#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

#include "report/CatalogueReport.hpp"

namespace brenk::tools {

// `brenk-pm report`: its options, registered on the command line, and its run.
class ReportCommand {
public:
    // Adds the subcommand and its options (--data is added by the caller's `addDataOption`);
    // --jobs goes to `jobs`, which the caller reads as it does for validate.
    ReportCommand(CLI::App& app, std::optional<std::string>& jobs);

    bool Parsed() const { return command->parsed(); }
    CLI::App* Command() const { return command; }

    // Writes the report of `dataFolder` and prints the path of its index.html on standard
    // output, the site's size on standard error. Returns 0 without errors in the catalogue, 1
    // with errors (the report is written either way), 2 when it could not be written or an
    // option is wrong (the message on standard error, the folder unchanged).
    // `jobs` threads for the validation and the pages; 0: one per core.
    int Run(const std::string& dataFolder, unsigned jobs);

private:
    CLI::App* command;
    report::ReportRequest request;
    std::optional<std::string> date;
};

}  // namespace brenk::tools
