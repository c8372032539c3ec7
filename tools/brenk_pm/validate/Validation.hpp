#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tools/brenk_pm/validate/DryRun.hpp"
#include "tools/brenk_pm/validate/FileChecks.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

struct ValidationOptions {
    std::string dataFolder;  // UTF-8; the files are named inside it as the add-on names them
    bool dryRun = true;
    // Threads for the checks and for the dry run; the report is the same for any number.
    unsigned jobs = 1;
    // A progress bar on standard error during a long dry run, when it is a terminal.
    bool progressOnTerminal = false;
    // When given, the loaded catalogue is handed to it at the end instead of being freed, for a
    // command that ends its process next and need not tear the model down.
    std::function<void(std::shared_ptr<const void>)> keepUntilExit;
};

struct Validation {
    ProblemList problems;  // sorted: by file (data files first), line, column
    std::size_t variations = 0;
    bool dryRunDone = false;
    DryRunSummary dryRun;
    // The icons the catalogue names that validate accepts, by name.
    std::vector<AcceptedIcon> acceptedIcons;
};

// Loads the folder's catalogue as the add-on does and runs every check on it: the lines check
// reports, references, duplicates, values, what the host refuses, the usages, the files, the
// names and, with dryRun, the dry run. Throws what brenk-pm check throws when the catalogue
// cannot be loaded; every fault in a loaded catalogue is a problem, never an exception.
Validation ValidateCatalogue(const ValidationOptions& options);

// The same, and then `inspect` with the loaded catalogue and the finished validation, before the
// catalogue goes: for work that reads both. Both data files' documents are freed by then: their
// elements are known by their lines (Catalogue::Lines). What `inspect` throws goes to the caller.
using ValidationInspection = std::function<void(const Catalogue&, const Validation&)>;
Validation ValidateCatalogue(const ValidationOptions& options, const ValidationInspection& inspect);

// The order of files in a report: the data files, then the library, then the rest by name.
const std::vector<std::string>& ReportFileOrder();

}  // namespace brenk::validate
