// brenk-pm validate's checks (without the dry run) against brenk-pm check on the same generated
// catalogue of about 60,000 variations, both as the commands run them: load, work and tear down.
// Then the dry run on the same catalogue with 1, 2, 4 and 8 workers, the runs of all of them
// interleaved, so that what else the machine does falls on each alike. After the runs it prints
// the ratio of the checks to check, held to at most 1.5, and the dry run's throughput with each
// count of workers against one, 8 against 1 held to at least 5.5.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "bench/BenchmarkCatalogues.hpp"
#include "bench/CheckTiming.hpp"
#include "bench/RecordingReporter.hpp"
#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/DryRun.hpp"
#include "tools/brenk_pm/validate/Validation.hpp"

namespace {

using brenk::bench::BenchmarkCatalogues;
using brenk::bench::RecordingReporter;
using brenk::bench::TimeCheck;
using brenk::bench::Verdict;
using Catalogue = BenchmarkCatalogues::Catalogue;

constexpr double kChecksGoal = 1.5;
constexpr double kScalingGoal = 5.5;
constexpr unsigned kDryRunJobs[] = {1, 2, 4, 8};

// The library may return 0 when it cannot tell the number of threads; the floor of one keeps the
// worker count usable and lets main recognise a single core by comparing with 1.
unsigned Cores() {
    return std::max(1U, std::thread::hardware_concurrency());
}

std::string Name(const char* what, const Catalogue& catalogue) {
    return brenk::bench::CatalogueBenchmarkName(what, catalogue);
}

std::string JobsName(const char* what, const Catalogue& catalogue, unsigned jobs) {
    return Name(what, catalogue) + "/jobs:" + std::to_string(jobs);
}

// The generated catalogues name the sample's icons; without them every icon would be missing.
void CopySampleIcons(const BenchmarkCatalogues& catalogues) {
    const std::filesystem::path icons =
        std::filesystem::path(BPM_SOURCE_DIR) / "data" / "sample" / "Icons";
    for (const Catalogue& catalogue : catalogues.All()) {
        // Subfolders come along, and icons already in place are replaced: without the overwrite
        // option an existing file would make the copy throw, which main reports as a failed
        // set-up.
        std::filesystem::copy(icons, catalogue.folder / "Icons",
                              std::filesystem::copy_options::recursive |
                                  std::filesystem::copy_options::overwrite_existing);
    }
}

void TimeChecks(benchmark::State& state, const Catalogue& catalogue, unsigned jobs) {
    brenk::validate::ValidationOptions options;
    options.dataFolder = catalogue.folder.string();
    options.dryRun = false;
    options.jobs = jobs;
    for (auto _ : state) {
        const brenk::validate::Validation validation = brenk::validate::ValidateCatalogue(options);
        // Problems would mean that the run timed something other than a valid catalogue, so it is
        // marked as failed. SkipWithError does not leave the loop by itself, hence the break.
        if (!validation.problems.All().empty()) {
            state.SkipWithError("the generated catalogue does not validate clean");
            break;
        }
    }
}

// Takes a model that main has already loaded, so the time covers the dry run without the load,
// whereas TimeChecks starts from the folder on every pass.
void TimeDryRun(benchmark::State& state, const brenk::validate::Catalogue& catalogue,
                unsigned jobs) {
    brenk::validate::DryRunOptions options;
    options.jobs = jobs;
    for (auto _ : state) {
        // A new list for each pass, so the test below sees only the problems of this pass.
        brenk::validate::ProblemList problems;
        const auto summary = brenk::validate::RunDryRun(catalogue, options, problems);
        state.counters["selections"] = static_cast<double>(summary.selections);
        if (!problems.All().empty()) {
            state.SkipWithError("the dry run reported problems");
            break;
        }
    }
}

void PrintGoals(const BenchmarkCatalogues& catalogues, const RecordingReporter& reporter) {
    std::printf("\nValidate's checks without the dry run against check (goal: at most %.1f)\n",
                kChecksGoal);
    for (const Catalogue& catalogue : catalogues.All()) {
        const double check = reporter.Seconds(Name("Check", catalogue));
        const double checks = reporter.Seconds(JobsName("ValidateChecks", catalogue, Cores()));
        const double serial = reporter.Seconds(JobsName("ValidateChecks", catalogue, 1));
        const double ratio = check > 0 ? checks / check : 0.0;
        std::printf(
            "  %7zu variations: check %8.1f ms, checks %8.1f ms with %u threads, ratio %.2f "
            "(%s); %8.1f ms with one, ratio %.2f\n",
            catalogue.variations, check * 1e3, checks * 1e3, Cores(), ratio,
            Verdict(ratio <= kChecksGoal), serial * 1e3, check > 0 ? serial / check : 0.0);
    }
    std::printf("\nThe dry run's throughput against one worker (goal with 8: at least %.1f)\n",
                kScalingGoal);
    for (const Catalogue& catalogue : catalogues.All()) {
        const double one = reporter.Seconds(JobsName("DryRun", catalogue, 1));
        std::printf("  %7zu variations: %.1f us per variation with 1 worker\n",
                    catalogue.variations, one / static_cast<double>(catalogue.variations) * 1e6);
        for (const unsigned jobs : kDryRunJobs) {
            const double seconds = reporter.Seconds(JobsName("DryRun", catalogue, jobs));
            const double speedUp = seconds > 0 ? one / seconds : 0.0;
            std::printf("    %u workers: %8.1f ms, %.2fx%s\n", jobs, seconds * 1e3, speedUp,
                        jobs == 8
                            ? (std::string(" (") + Verdict(speedUp >= kScalingGoal) + ")").c_str()
                            : "");
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // The repetitions of the runs, interleaved unless the command line says otherwise.
    std::vector<char*> arguments(argv, argv + argc);
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    arguments.insert(arguments.begin() + (argc > 0 ? 1 : 0), interleave.data());
    argc = static_cast<int>(arguments.size());
    arguments.push_back(nullptr);
    argv = arguments.data();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }

    const BenchmarkCatalogues catalogues({60000});
    std::vector<std::unique_ptr<brenk::validate::Catalogue>> loaded;
    try {
        CopySampleIcons(catalogues);
        for (const Catalogue& catalogue : catalogues.All()) {
            loaded.push_back(
                std::make_unique<brenk::validate::Catalogue>(catalogue.folder.string()));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Cannot set up the validate benchmark: %s\n", error.what());
        return 1;
    }
    for (std::size_t i = 0; i < catalogues.All().size(); ++i) {
        const Catalogue& catalogue = catalogues.All()[i];
        benchmark::RegisterBenchmark(
            Name("Check", catalogue).c_str(),
            [&catalogue](benchmark::State& state) { TimeCheck(state, catalogue); })
            ->Unit(benchmark::kMillisecond);
        // As the command runs them (a thread per core), and on one thread.
        for (const unsigned jobs : {Cores(), 1U}) {
            benchmark::RegisterBenchmark(
                JobsName("ValidateChecks", catalogue, jobs).c_str(),
                [&catalogue, jobs](benchmark::State& state) { TimeChecks(state, catalogue, jobs); })
                ->Unit(benchmark::kMillisecond);
            if (Cores() == 1) {
                break;
            }
        }
        // A dry run of the large catalogue takes seconds: one iteration a repetition is enough.
        for (const unsigned jobs : kDryRunJobs) {
            const brenk::validate::Catalogue& model = *loaded[i];
            benchmark::RegisterBenchmark(
                JobsName("DryRun", catalogue, jobs).c_str(),
                [&model, jobs](benchmark::State& state) { TimeDryRun(state, model, jobs); })
                ->Unit(benchmark::kMillisecond)
                ->Iterations(1);
        }
    }

    return brenk::bench::RunBenchmarks(
        [&catalogues](const RecordingReporter& reporter) { PrintGoals(catalogues, reporter); });
}
