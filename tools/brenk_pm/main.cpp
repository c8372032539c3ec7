/*
 * Declares the subcommands of the command line, parses the arguments and runs the one command that
 * was given. Parsing fills the request objects and shared strings through references, so they are
 * all declared before it and read after it. Commands that need Qt are passed to the GUI program
 * first; for the others the job count is checked and the paths are resolved before the matching
 * request is completed and run. The resulting status goes back through main, which finishes
 * standard output before the process ends.
 */
#include <CLI/CLI.hpp>
#include <algorithm>
#include <iostream>
#include <memory>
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
#include "tools/brenk_pm/DiffCommand.hpp"
#include "tools/brenk_pm/FiguresCommand.hpp"
#include "tools/brenk_pm/GuiCommands.hpp"
#include "tools/brenk_pm/PreviewCommand.hpp"
#include "tools/brenk_pm/ProcessLifetime.hpp"
#include "tools/brenk_pm/ReportCommand.hpp"
#include "tools/brenk_pm/validate/ValidateCommand.hpp"

namespace {

using namespace brenk::tools;

// Output is built completely before anything is written, so that a failing load leaves
// standard output empty. The catalogue is kept to the end of the process: nothing needs its
// teardown.
int Check(const std::string& dataFolder) {
    // The returned reference stays valid after this function, since the object now belongs to the
    // process.
    const brenk::CatalogueStartup& catalogue =
        KeepUntilExit(std::make_unique<brenk::CatalogueStartup>(dataFolder));
    const std::string errors = catalogue.ErrorText();
    std::cout << errors << std::flush;
    return StatusOfErrorText(errors);
}

int Dump(const std::string& dataFolder) {
    const brenk::CatalogueStartup& catalogue =
        KeepUntilExit(std::make_unique<brenk::CatalogueStartup>(dataFolder));
    const std::string errors = catalogue.ErrorText();
    // Indents by 2 and leaves non-ASCII characters unescaped. The `replace` handler puts U+FFFD in
    // place of invalid UTF-8, where the default handler would throw and the whole document would
    // be lost.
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
    // Exactly one subcommand is required, which the chain of tests at the end of this function
    // relies on.
    app.require_subcommand(1);

    // One string serves every command that calls addDataOption; as only one command can be given,
    // they cannot overwrite each other's value.
    std::string dataFolder;
    const auto addDataOption = [&dataFolder](CLI::App* command) {
        AddDataOption(command, dataFolder);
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
    // Kept as text and shared by validate and report, so that both go through ParseJobCount and
    // get the same message. It stays empty when the option is not given.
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
    // The accepted words are copied from kVariationUsageTokens, so a token added there is accepted
    // and shown in the help without a change here.
    createCommand->add_option("--usage", create.usage, "The tool it becomes")
        ->required()
        ->check(CLI::IsMember(std::vector<std::string>(brenk::kVariationUsageTokens.begin(),
                                                       brenk::kVariationUsageTokens.end())));
    createCommand
        ->add_option("--symbol", create.symbol,
                     "2D symbol, one the dialog offers for the variation (default: the one it "
                     "selects, vector when it shows the choice)")
        ->check(CLI::IsMember({"vector", "bitmap", "none"}));

    // The commands that need Qt are declared here for the help and the refusals, and run by
    // brenk-pm-gui, so that the others never load Qt.
    GuiCommands gui;
    AddGuiCommands(app, dataFolder, gui);

    FiguresRequest figures;
    CLI::App* figuresCommand = AddFiguresCommand(app, figures);
    addDataOption(figuresCommand);

    // The only command object here that gets neither the shared folder nor addDataOption; its Run
    // takes no argument either.
    const DiffCommand diff(app);

    PreviewRequest preview;
    CLI::App* previewCommand = AddPreviewCommand(app, dataFolder, preview);

    ReportCommand report(app, jobs);
    addDataOption(report.Command());

    // A value means that parsing has already settled the run, and it is the exit status. Nothing
    // below may read the options before this point.
    if (const std::optional<int> ended = ParseCommandLine(app, argc, argv)) {
        return *ended;
    }
    // Comes before the paths and the job count are handled: the other program receives `argv` as
    // it was given, and not the values parsed here.
    if (const CLI::App* command = gui.Parsed()) {
        return RunGuiProgram(*command, argv);
    }
    // A PNG is painted with Qt, which brenk-pm never loads.
    if (previewCommand->parsed() && WantsPng(preview)) {
        return RunGuiProgram(*previewCommand, argv);
    }
    // 0 makes the report use one thread per core. Without --jobs, `validate.jobs` likewise keeps
    // the default of its own type.
    unsigned reportJobs = 0;
    if (jobs) {
        const std::optional<unsigned> count = ParseJobCount(*jobs);
        // A wrong count ends the run here, before any folder is resolved or catalogue loaded.
        if (!count) {
            std::cerr << JobCountRule() << std::endl;
            return kFailed;
        }
        validate.jobs = *count;
        reportJobs = *count;
    }

    // Has to precede the branches below, which copy the folder into their requests.
    dataFolder = ResolveDataFolder(dataFolder);
    MakeAbsoluteNormal({&create.projectFile, &create.saveFile});
    if (check->parsed()) {
        return RunGuarded([&] { return Check(dataFolder); });
    }
    if (validateCommand->parsed()) {
        validate.dataFolder = dataFolder;
        // The validation gets a callback for keeping its catalogue alive. The shared_ptr parameter
        // selects the overload that takes shared ownership and returns nothing.
        validate.keepUntilExit = [](std::shared_ptr<const void> catalogue) {
            KeepUntilExit(std::move(catalogue));
        };
        return RunGuarded([&] { return brenk::validate::RunValidate(validate); });
    }
    if (createCommand->parsed()) {
        create.dataFolder = dataFolder;
        return RunGuarded([&] { return RunCreate(create); });
    }
    if (diff.Parsed()) {
        return RunGuarded([&] { return diff.Run(); });
    }
    if (report.Parsed()) {
        // The folder and thread count are passed as arguments, since the report's own request is
        // private to its class.
        return RunGuarded([&] { return report.Run(dataFolder, reportJobs); });
    }
    if (previewCommand->parsed()) {
        preview.dataFolder = dataFolder;
        return RunGuarded([&] { return RunPreview(preview); });
    }
    if (figuresCommand->parsed()) {
        figures.dataFolder = dataFolder;
        return RunGuarded([&] { return RunFigures(figures); });
    }
    // No test is needed: one subcommand is required and each of the others has returned above, so
    // this is `dump`. A new command needs its branch before this line, or it would run as a dump.
    return RunGuarded([&] { return Dump(dataFolder); });
}

}  // namespace

int main(int argc, char** argv) {
    // Must run before the command line does, because help, errors and results may all be written
    // from there.
    valkor::GuardStandardOutput();
    // The command runs while the arguments are evaluated, so its output is complete when
    // FinishStandardOutput receives the status.
    return valkor::FinishStandardOutput(RunCommandLine(argc, argv), "brenk-pm", std::cerr);
}
