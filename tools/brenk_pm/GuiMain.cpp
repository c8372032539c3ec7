// brenk-pm-gui: the commands of brenk-pm that need Qt. brenk-pm has checked the command line and
// starts this program in its place with the same arguments, so that its own commands never load
// Qt; this program parses them again by the same declarations.
#include <CLI/CLI.hpp>
#include <iostream>
#include <optional>
#include <string>

#include "support/StandardOutput.hpp"
#include "tools/brenk_pm/Arguments.hpp"
#include "tools/brenk_pm/CommandStatus.hpp"
#include "tools/brenk_pm/DataFolder.hpp"
#include "tools/brenk_pm/DialogCommand.hpp"
#include "tools/brenk_pm/GuiCommands.hpp"
#include "tools/brenk_pm/PreviewCommand.hpp"
#include "tools/brenk_pm/PreviewPng.hpp"

namespace {

using namespace brenk::tools;

int RunCommandLine(int argc, char** argv) {
    CLI::App app{"Runs the commands of brenk-pm that need Qt; brenk-pm starts it for them."};
    app.require_subcommand(1);
    std::string dataFolder;
    GuiCommands gui;
    AddGuiCommands(app, dataFolder, gui);
    PreviewRequest preview;
    CLI::App* previewCommand = AddPreviewCommand(app, dataFolder, preview);
    if (const std::optional<int> ended = ParseCommandLine(app, argc, argv)) {
        return *ended;
    }
    dataFolder = ResolveDataFolder(dataFolder);
    gui.Resolve(dataFolder);
    if (gui.dialogCommand->parsed()) {
        return RunGuarded([&] { return RunDialog(gui.dialog); });
    }
    if (previewCommand->parsed()) {
        preview.dataFolder = dataFolder;
        return RunGuarded([&] { return RunPreview(preview, PreviewPng); });
    }
    std::cerr << "brenk-pm-gui: no command to run" << std::endl;
    return kFailed;
}

}  // namespace

int main(int argc, char** argv) {
    valkor::GuardStandardOutput();
    return valkor::FinishStandardOutput(RunCommandLine(argc, argv), "brenk-pm", std::cerr);
}
