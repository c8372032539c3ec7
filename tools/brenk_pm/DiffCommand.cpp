/*
 * Loads two catalogues, compares them and prints the differences in one document, with a forecast
 * for a project when one is given. DiffCommand binds the command line to a DiffRequest, and its
 * Run passes that to RunDiff. Only the report goes to standard output, and only once it is
 * complete; remarks go to standard error, so that JSON output stays parseable.
 */
#include "tools/brenk_pm/DiffCommand.hpp"

#include <iostream>
#include <sstream>

#include "catalogue_diff/CatalogueDiff.hpp"
#include "catalogue_diff/DiffOutput.hpp"
#include "catalogue_diff/LoadedCatalogue.hpp"
#include "support/EchoText.hpp"
#include "tools/brenk_pm/CommandStatus.hpp"
#include "tools/brenk_pm/ProjectForecast.hpp"

namespace brenk::tools {

namespace {

using catalogue_diff::LoadedCatalogue;

// The comparison goes on over a catalogue with problems, as the add-on would run on it; the
// user should still know.
void NoteProblems(const char* which, const LoadedCatalogue& catalogue) {
    // Any status but kClean counts, yet it only leads to a note: the exit status of the diff does
    // not depend on it.
    if (StatusOfErrorText(catalogue.Startup().ErrorText()) != kClean) {
        std::cerr << "Note: the " << which << " catalogue ("
                  << valkor::EscapeControls(catalogue.Folder())
                  << ") has problems that brenk-pm check reports\n";
    }
}

}  // namespace

int RunDiff(const DiffRequest& request) {
    const LoadedCatalogue before(request.oldFolder);
    const LoadedCatalogue after(request.newFolder);
    NoteProblems("old", before);
    NoteProblems("new", after);

    catalogue_diff::DiffReport report;
    report.changes = catalogue_diff::CompareCatalogues(before, after);
    if (request.projectFile) {
        // The notes are collected first and printed once the forecast has returned, so a forecast
        // that throws prints none of them.
        std::ostringstream notes;
        report.projectFile = request.projectFile;
        report.project = ForecastProject(*request.projectFile, before, after, notes);
        std::cerr << notes.str();
    }
    const std::string document =
        request.format == "json"
            ? catalogue_diff::DiffJson(report).dump(
                  2, ' ', false, catalogue_diff::Json::error_handler_t::replace) +
                  "\n"
            : catalogue_diff::DiffText(report);
    std::cout << document << std::flush;
    // kProblems here means that the report holds something, not that a catalogue is faulty.
    return report.Empty() ? kClean : kProblems;
}

DiffCommand::DiffCommand(CLI::App& app)
    : command(app.add_subcommand(
          "diff",
          "Tell what a new catalogue changes against an old one, by meaning (the product tree by "
          "identifier, attributes by kind and name, what refers to a change), and with a project "
          "what creates from the new one would change in it (exit 0: nothing changed, 1: "
          "something did, 2: a catalogue or the project could not be loaded)")) {
    // The options keep references into `request`, which parsing fills later. The object must
    // therefore stay where it is, which is why the class cannot be copied.
    command->add_option("--old", request.oldFolder, "Folder of the old catalogue")->required();
    command->add_option("--new", request.newFolder, "Folder of the new catalogue")->required();
    command->add_option("--project", request.projectFile,
                        "Simulated project (JSON) to forecast; it is only read");
    // Other values are rejected while parsing, so RunDiff can treat whatever is not "json" as
    // text.
    command->add_option("--format", request.format, "text (default) or json")
        ->check(CLI::IsMember({"text", "json"}));
}

}  // namespace brenk::tools
