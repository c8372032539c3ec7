#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>

namespace brenk::tools {

// What `brenk-pm diff` is asked to compare.
struct DiffRequest {
    std::string oldFolder;
    std::string newFolder;
    std::optional<std::string> projectFile;
    std::string format = "text";
};

// Loads both catalogues as the add-on does, compares them (and, with a project, forecasts what
// creates from the new one would change in it, writing nothing), and prints the report as text or
// JSON. Returns 0 when nothing changed, 1 when something did; throws what the loads throw, and
// std::runtime_error naming a project file that cannot be loaded (the command's status 2).
// Notes (a catalogue with problems check reports, what a create would refuse) go to standard
// error.
int RunDiff(const DiffRequest& request);

// The subcommand "diff" of brenk-pm, registered with its options.
class DiffCommand {
public:
    explicit DiffCommand(CLI::App& app);
    DiffCommand(const DiffCommand&) = delete;
    DiffCommand& operator=(const DiffCommand&) = delete;

    bool Parsed() const { return command->parsed(); }
    int Run() const { return RunDiff(request); }

private:
    CLI::App* command;
    DiffRequest request;
};

}  // namespace brenk::tools
