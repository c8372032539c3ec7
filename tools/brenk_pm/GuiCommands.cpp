/*
 * Puts the commands that need Qt on a command-line parser and later hands the process over to the
 * program that runs them. AddGuiCommands binds the options to the caller's GuiCommands, so the
 * parse writes straight into it; Parsed and Resolve are meaningful only after that parse.
 */
#include "tools/brenk_pm/GuiCommands.hpp"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "tools/brenk_pm/Arguments.hpp"
#include "tools/brenk_pm/CommandStatus.hpp"
#include "tools/brenk_pm/DataFolder.hpp"

namespace brenk::tools {

CLI::App* GuiCommands::Parsed() const {
    for (CLI::App* command : declared) {
        if (command->parsed()) {
            return command;
        }
    }
    return nullptr;
}

void GuiCommands::Resolve(const std::string& dataFolder) {
    dialog.dataFolder = dataFolder;
    MakeAbsoluteNormal({&dialog.projectFile, &dialog.saveFile});
}

void AddGuiCommands(CLI::App& app, std::string& dataFolder, GuiCommands& commands) {
    // The options keep references into this request, so `commands` must not move before the parse
    // is over.
    DialogRequest& dialog = commands.dialog;
    CLI::App* dialogCommand = app.add_subcommand(
        "dialog",
        "Show the product-manager dialog in a simulated ArchiCAD, as the add-on runs it, and print "
        "{report, console, shell, project} as JSON once it has closed (exit statuses as for "
        "check)");
    AddDataOption(dialogCommand, dataFolder);
    dialogCommand->add_option("--project", dialog.projectFile,
                              "Simulated project (JSON) to start from (default: an empty one)");
    dialogCommand->add_option("--save", dialog.saveFile,
                              "Write the project here after the dialog has closed");
    dialogCommand->add_option("--screenshot", dialog.screenshotFile,
                              "Write a PNG of the dialog once shown; without a display, render it "
                              "offscreen and close it");
    commands.dialogCommand = dialogCommand;
    // Parsed searches nothing but this list, so a subcommand left out of it would never be found.
    commands.declared = {dialogCommand};
}

int RunGuiProgram(const CLI::App& command, char** argv) {
    const std::filesystem::path folder = ProgramFolder();
    std::string reason = "the folder of brenk-pm is unknown";
    std::filesystem::path program = kGuiProgram;
    // With no folder nothing is tried, and the message below names the bare program.
    if (!folder.empty()) {
        program = folder / kGuiProgram;
        // A successful execv discards this process's memory, including output still buffered in
        // the streams.
        std::cout.flush();
        std::cerr.flush();
        execv(program.c_str(), argv);
        // Reached only when execv failed; errno is read before another call can change it.
        reason = std::strerror(errno);
    }
    std::cerr << "brenk-pm " << command.get_name() << " needs the program " << program.string()
              << ", which could not be started (" << reason << ")" << std::endl;
    return kFailed;
}

}  // namespace brenk::tools
