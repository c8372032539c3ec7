#pragma once

#include <CLI/CLI.hpp>
#include <string>
#include <vector>

#include "tools/brenk_pm/DialogCommand.hpp"

namespace brenk::tools {

// The program beside brenk-pm that runs the commands needing Qt, so that the others start
// without loading it.
inline constexpr const char* kGuiProgram = "brenk-pm-gui";

// The commands brenk-pm-gui runs: each one's request, filled by the parse, and its subcommand.
// A request's header must stay free of Qt, as brenk-pm declares these commands too.
struct GuiCommands {
    DialogRequest dialog;
    CLI::App* dialogCommand = nullptr;

    // Every subcommand AddGuiCommands declared, in its order.
    std::vector<CLI::App*> declared;

    // The declared subcommand the command line named, or null.
    CLI::App* Parsed() const;

    // Hands every request the data folder (already resolved) and makes its files absolute and
    // normal, as the other commands' are.
    void Resolve(const std::string& dataFolder);
};

// Declares the commands on `app` (each one's --data into `dataFolder`) and fills `commands` with
// them. brenk-pm and brenk-pm-gui both declare them thus, so that brenk-pm's help and its
// refusal of a command line are what brenk-pm-gui would say, and brenk-pm-gui takes any command
// line that brenk-pm hands on. `app` and `dataFolder` must outlive the parse.
void AddGuiCommands(CLI::App& app, std::string& dataFolder, GuiCommands& commands);

// Replaces the process with brenk-pm-gui beside this program (the folder of /proc/self/exe),
// with the same arguments and environment, so that its output and exit status are those of
// `command`, one of the parsed GuiCommands. Returns only when it could not be started: then,
// after one line on standard error naming the command, the program and the reason, kFailed.
int RunGuiProgram(const CLI::App& command, char** argv);

}  // namespace brenk::tools
