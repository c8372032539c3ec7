/*
 * Declares the options of the `report` subcommand and turns the parsed values into a single call
 * of WriteReport. The constructor binds the options to members, parsing fills them, and Run
 * completes the request with the folder, thread count and date before the site is written. Run is
 * therefore meant to follow parsing.
 */
#include "tools/brenk_pm/ReportCommand.hpp"

#include <algorithm>
#include <cstdlib>
#include <iostream>

#include "report/ReportDate.hpp"
#include "report/SiteFolder.hpp"
#include "tools/brenk_pm/Arguments.hpp"
#include "tools/brenk_pm/CommandStatus.hpp"
#include "tools/brenk_pm/DataFolder.hpp"
#include "tools/brenk_pm/validate/ValidateCommand.hpp"

namespace brenk::tools {

// CLI11 keeps references to `request`, `date` and `jobs` and writes through them while parsing, so
// this object must stay at its address, and the caller's `jobs` alive, until parsing is over.
ReportCommand::ReportCommand(CLI::App& app, std::optional<std::string>& jobs)
    : command(app.add_subcommand(
          "report",
          "Write the catalogue as a static site for review: the index, a page per product and "
          "per attribute kind, validate's findings and a search box; prints the path of its "
          "index.html (exit 0: no error in the catalogue, 1: errors, 2: the report could not be "
          "written)")) {
    command
        ->add_option("--out", request.outFolder,
                     "Folder of the site: a new or empty one, or an earlier report, which "
                     "is replaced once the new one is whole")
        ->required();
    command->add_option("--title", request.title,
                        std::string("The catalogue's name on every page (default: \"") +
                            report::kDefaultTitle + "\")");
    command->add_option(
        "--date", date,
        "When the report was made, shown on its pages: " + std::string(report::ReportDateForms()) +
            " (default: SOURCE_DATE_EPOCH, else now); fixes the output byte "
            "for byte");
    command->add_option("--jobs", jobs,
                        "Threads of the checks and the pages, 1 to " + std::to_string(kMaxJobs) +
                            " (default: one per core)");
}

int ReportCommand::Run(const std::string& dataFolder, unsigned jobs) {
    request.dataFolder = dataFolder;
    request.jobs = jobs > 0 ? jobs : brenk::validate::AvailableCores();
    request.outFolder = AbsoluteNormalPath(request.outFolder);
    // The option and the environment variable are handed on separately, as text; neither
    // overwrites the other here.
    request.date = date;
    if (const char* epoch = std::getenv("SOURCE_DATE_EPOCH"); epoch != nullptr) {
        request.sourceDateEpoch = epoch;
    }
    report::ReportResult result;
    // Both exception types end with the same status and leave standard output empty. Any other
    // exception passes through to the caller.
    try {
        result = report::WriteReport(request);
    } catch (const report::ReportError& error) {
        std::cerr << "brenk-pm report: " << error.what() << std::endl;
        return kFailed;
    } catch (const std::invalid_argument& error) {
        std::cerr << "brenk-pm report: " << error.what() << std::endl;
        return kFailed;
    }
    std::cerr << "brenk-pm report: " << result.files << " files, " << result.bytes
              << " bytes; the largest " << result.largestFile << " (" << result.largestSize
              << " bytes), the search index " << result.searchIndexSize << " bytes; "
              << result.problems << " findings\n";
    // The path is the only thing on standard output, so a script can capture it; the summary above
    // goes to standard error.
    std::cout << result.index.string() << "\n";
    // Only errors count for the status: 5 findings with 0 errors still return kClean.
    return result.errors > 0 ? kProblems : kClean;
}

}  // namespace brenk::tools
