#include "tools/brenk_pm/validate/Validation.hpp"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "support/Threads.hpp"
#include "tools/brenk_pm/validate/AttributeReferenceChecks.hpp"
#include "tools/brenk_pm/validate/AttributeValueChecks.hpp"
#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/CheckProblems.hpp"
#include "tools/brenk_pm/validate/FileChecks.hpp"
#include "tools/brenk_pm/validate/LibraryParts.hpp"
#include "tools/brenk_pm/validate/NameChecks.hpp"
#include "tools/brenk_pm/validate/ProductChecks.hpp"
#include "tools/brenk_pm/validate/UsageChecks.hpp"

namespace brenk::validate {

namespace {

using Check = std::function<void(ProblemList&)>;

// The checks only read the loaded catalogue, so they may run side by side, each into a list of
// its own; the lists are joined in the checks' order, whatever finished first.
void RunChecks(const std::vector<Check>& checks, unsigned jobs, ProblemList& problems) {
    std::vector<ProblemList> lists(checks.size());
    std::vector<std::exception_ptr> failures(checks.size());
    const auto run = [&](std::size_t first, std::size_t step) {
        for (std::size_t i = first; i < checks.size(); i += step) {
            try {
                checks[i](lists[i]);
            } catch (...) {
                failures[i] = std::current_exception();
            }
        }
    };
    valkor::RunOnThreads(std::min<std::size_t>(std::max(1U, jobs), checks.size()), run);
    for (std::size_t i = 0; i < checks.size(); ++i) {
        if (failures[i]) {
            std::rethrow_exception(failures[i]);
        }
        problems.Append(std::move(lists[i]));
    }
}

// A diagnostic for the whole-process measurements (scripts/bench): with BPM_DRY_RUN_TIMES naming
// a file, each dry run appends its wall time in seconds to it, so that its scaling can be told
// apart from the load and the checks around it. Failing to write it changes nothing else.
void NoteDryRunTime(std::chrono::steady_clock::duration took) {
    const char* file = std::getenv("BPM_DRY_RUN_TIMES");
    if (file == nullptr || *file == '\0') {
        return;
    }
    if (std::FILE* out = std::fopen(file, "a")) {
        std::fprintf(out, "%.6f\n", std::chrono::duration<double>(took).count());
        std::fclose(out);
    }
}

}  // namespace

Validation ValidateCatalogue(const ValidationOptions& options) {
    return ValidateCatalogue(options, {});
}

Validation ValidateCatalogue(const ValidationOptions& options,
                             const ValidationInspection& inspect) {
    // The attribute file's own checks run side by side as soon as it is loaded, before its
    // document is freed; its name warnings keep their place among the name checks below.
    ProblemList attributeProblems;
    ProblemList attributeNames;
    auto loaded = std::make_unique<Catalogue>(
        options.dataFolder,
        [&](const DataFile& file, const AttributeElements& elements,
            const ValueChecks::Owners& owners, const ValueChecks& values) {
            RunChecks(
                {[&](ProblemList& problems) { values.Report(file, owners, problems); },
                 [&](ProblemList& problems) { CheckAttributeValues(file, elements, problems); },
                 [&](ProblemList& problems) { CheckAttributeReferences(file, elements, problems); },
                 [&](ProblemList&) { CheckAttributeNames(file, elements, attributeNames); }},
                options.jobs, attributeProblems);
        },
        options.jobs);
    Catalogue& catalogue = *loaded;
    const LibraryParts library(options.dataFolder);
    Validation validation;
    validation.variations = catalogue.Startup().productDB.GetVariations().size();
    validation.problems.Append(std::move(attributeProblems));

    RunChecks(
        {[&](ProblemList& problems) { CheckFiles(catalogue, problems, &validation.acceptedIcons); },
         [&](ProblemList& problems) { ReportCheckProblems(catalogue, problems); },
         [&](ProblemList& problems) {
             catalogue.ProductValues().Report(catalogue.ProductFile(), catalogue.ProductOwners(),
                                              problems);
         },
         [&](ProblemList& problems) { CheckProductFile(catalogue, problems); },
         [&](ProblemList& problems) { CheckUsages(catalogue, library, problems); },
         [&](ProblemList& problems) {
             CheckNames(catalogue, problems);
             problems.Append(std::move(attributeNames));
         }},
        options.jobs, validation.problems);
    // The dry run needs the model and the variations' places alone.
    catalogue.ReleaseProductFile();
    if (options.dryRun) {
        DryRunOptions dryRun;
        dryRun.jobs = options.jobs;
        dryRun.progressOnTerminal = options.progressOnTerminal;
        const auto started = std::chrono::steady_clock::now();
        validation.dryRun = RunDryRun(catalogue, dryRun, validation.problems);
        NoteDryRunTime(std::chrono::steady_clock::now() - started);
        validation.dryRunDone = true;
    }
    validation.problems.Sort(ReportFileOrder());
    if (inspect) {
        inspect(catalogue, validation);
    }
    if (options.keepUntilExit) {
        options.keepUntilExit(std::shared_ptr<const Catalogue>(std::move(loaded)));
    }
    return validation;
}

const std::vector<std::string>& ReportFileOrder() {
    static const std::vector<std::string> order = {kAttributeFileName, kProductDBFileName,
                                                   kLibraryFileName};
    return order;
}

}  // namespace brenk::validate
