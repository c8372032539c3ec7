#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "catalogue/VariationUsage.hpp"
#include "controller/CatalogueStartup.hpp"
#include "support/StandardOutput.hpp"
#include "tools/brenk_pm/Arguments.hpp"
#include "tools/brenk_pm/CatalogueJson.hpp"
#include "tools/brenk_pm/CommandStatus.hpp"
#include "tools/brenk_pm/CreateCommand.hpp"
#include "tools/brenk_pm/DataFolder.hpp"
#include "tools/brenk_pm/DialogCommand.hpp"
#include "tools/brenk_pm/validate/ValidateCommand.hpp"

namespace {

using namespace brenk::tools;

// Output is built completely before anything is written, so that a failing load leaves
// standard output empty.
int Check(const std::string& dataFolder) {
    const brenk::CatalogueStartup catalogue(dataFolder);
    const std::string errors = catalogue.ErrorText();
    std::cout << errors << std::flush;
    return StatusOfErrorText(errors);
}

int Dump(const std::string& dataFolder) {
    const brenk::CatalogueStartup catalogue(dataFolder);
    const std::string errors = catalogue.ErrorText();
    const std::string document =
        CatalogueToJson(catalogue, errors)
            .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    std::cout << document << "\n" << std::flush;
    return StatusOfErrorText(errors);
}

int RunCommandLine(int argc, char** argv) {
    CLI::App app{"Checks and shows the Brenk product catalogue exactly as the " BPM_ADDON_NAME
                 " add-on reads it."};
    app.set_version_flag("--version", std::string("brenk-pm ") + BPM_VERSION);
    app.require_subcommand(1);

    std::string dataFolder;
    const auto addDataOption = [&dataFolder](CLI::App* command) {
        command->add_option("--data", dataFolder,
                            "Folder holding brenk_attributes.xml and "
                            "Brenk_product_DB_Current.xml (default: the bundled sample)");
    };

    CLI::App* check = app.add_subcommand(
        "check",
        "Print the problems the add-on reports at start-up (exit 0: none, 1: some, 2: "
        "the load failed)");
    addDataOption(check);
    CLI::App* dump = app.add_subcommand(
        "dump", "Print the loaded catalogue as one JSON document (exit statuses as for check)");
    addDataOption(dump);

    brenk::validate::ValidateRequest validate;
    CLI::App* validateCommand = app.add_subcommand(
        "validate",
        "Check the catalogue for release: everything check reports, and every fault the add-on "
        "would only show an architect, each at its file, line and column (exit 0: no error, 1: "
        "errors, or warnings with --strict, 2: the load failed)");
    addDataOption(validateCommand);
    validateCommand->add_option("--format", validate.format, "text (default) or json")
        ->check(CLI::IsMember({"text", "json"}));
    validateCommand->add_flag("--strict", validate.strict, "Warnings make the exit status 1 too");
    std::optional<std::string> jobs;
    validateCommand->add_option("--jobs", jobs,
                                "Threads of the checks and the dry run, 1 to " +
                                    std::to_string(kMaxJobs) + " (default: one per core, " +
                                    std::to_string(brenk::validate::AvailableCores()) + ")");

    CreateRequest create;
    CLI::App* createCommand = app.add_subcommand(
        "create",
        "Create a variation's attributes and tool defaults in a simulated ArchiCAD project and "
        "print {report, project} as JSON (exit statuses as for check)");
    addDataOption(createCommand);
    createCommand->add_option("--project", create.projectFile,
                              "Simulated project (JSON) to start from (default: an empty one)");
    createCommand->add_option("--save", create.saveFile, "Write the resulting project here");
    createCommand->add_option("--type", create.type, "Product type identifier")->required();
    createCommand->add_option("--family", create.family, "Product family identifier")->required();
    createCommand->add_option("--product", create.product, "Product identifier")->required();
    createCommand->add_option("--variation", create.variation, "Variation identifier")->required();
    createCommand->add_option("--usage", create.usage, "The tool it becomes")
        ->required()
        ->check(CLI::IsMember(std::vector<std::string>(brenk::kVariationUsageTokens.begin(),
                                                       brenk::kVariationUsageTokens.end())));
    createCommand
        ->add_option("--symbol", create.symbol,
                     "2D symbol, one the dialog offers for the variation (default: the one it "
                     "selects, vector when it shows the choice)")
        ->check(CLI::IsMember({"vector", "bitmap", "none"}));

    DialogRequest dialog;
    CLI::App* dialogCommand = app.add_subcommand(
        "dialog",
        "Show the product-manager dialog in a simulated ArchiCAD, as the add-on runs it, and print "
        "{report, console, shell, project} as JSON once it has closed (exit statuses as for "
        "check)");
    addDataOption(dialogCommand);
    dialogCommand->add_option("--project", dialog.projectFile,
                              "Simulated project (JSON) to start from (default: an empty one)");
    dialogCommand->add_option("--save", dialog.saveFile,
                              "Write the project here after the dialog has closed");
    dialogCommand->add_option("--screenshot", dialog.screenshotFile,
                              "Write a PNG of the dialog once shown; without a display, render it "
                              "offscreen and close it");

    try {
        app.parse(argc, argv);
    } catch (const CLI::Success& success) {
        return app.exit(success);
    } catch (const CLI::ParseError& error) {
        app.exit(error);
        return kFailed;
    }
    if (const std::optional<std::string> refusal =
            EmptyPathRefusal(app, {"--data", "--project", "--save", "--screenshot"})) {
        std::cerr << *refusal << std::endl;
        return kFailed;
    }
    if (jobs) {
        const std::optional<unsigned> count = ParseJobCount(*jobs);
        if (!count) {
            std::cerr << JobCountRule() << std::endl;
            return kFailed;
        }
        validate.jobs = *count;
    }

    if (dataFolder.empty()) {
        dataFolder = DefaultDataFolder();
    }
    // Relative paths would reach the add-on's paths as they are, where "." has no folder to
    // take and a saved project's library paths would not match the same folder named otherwise.
    dataFolder = AbsoluteNormalPath(dataFolder);
    for (std::optional<std::string>* file :
         {&create.projectFile, &create.saveFile, &dialog.projectFile, &dialog.saveFile}) {
        if (*file) {
            **file = AbsoluteNormalPath(**file);
        }
    }
    if (check->parsed()) {
        return RunGuarded([&] { return Check(dataFolder); });
    }
    if (validateCommand->parsed()) {
        validate.dataFolder = dataFolder;
        return RunGuarded([&] { return brenk::validate::RunValidate(validate); });
    }
    if (createCommand->parsed()) {
        create.dataFolder = dataFolder;
        return RunGuarded([&] { return RunCreate(create); });
    }
    if (dialogCommand->parsed()) {
        dialog.dataFolder = dataFolder;
        return RunGuarded([&] { return RunDialog(dialog); });
    }
    return RunGuarded([&] { return Dump(dataFolder); });
}

}  // namespace

int main(int argc, char** argv) {
    valkor::GuardStandardOutput();
    return valkor::FinishStandardOutput(RunCommandLine(argc, argv), "brenk-pm", std::cerr);
}
