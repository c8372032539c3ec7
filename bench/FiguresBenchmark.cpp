// brenk-pm figures against brenk-pm check on the same generated catalogue of about 60,000
// variations, both as the commands run them up to standard output: load, work (for figures:
// every composite's and every structure's figures, the document built as the command builds it)
// and tear down. After the runs it prints the ratio of each output format to check, held to at
// most 1.2.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/BenchmarkCatalogues.hpp"
#include "bench/CheckTiming.hpp"
#include "bench/RecordingReporter.hpp"
#include "controller/CatalogueStartup.hpp"
#include "figures/CatalogueFigures.hpp"
#include "tools/brenk_pm/FiguresDocument.hpp"

namespace {

using brenk::bench::BenchmarkCatalogues;
using brenk::bench::CatalogueBenchmarkName;
using brenk::bench::RecordingReporter;
using brenk::bench::TimeCheck;
using brenk::bench::Verdict;
using Catalogue = BenchmarkCatalogues::Catalogue;

// Compared with figures time divided by check time: a check of 100 ms allows a figures run of up
// to 120 ms.
constexpr double kFiguresGoal = 1.2;

// `write` is Json or Text below. The folder string is made before the loop and so is not timed;
// everything declared inside the loop body is also destroyed there, which puts the teardown in the
// measured time.
template <class Write>
void TimeFigures(benchmark::State& state, const Catalogue& catalogue, Write write) {
    const std::string folder = catalogue.folder.string();
    for (auto _ : state) {
        const brenk::CatalogueStartup startup(folder);
        // Built anew in each iteration, so no figures carry over from the one before. Declared
        // after `startup`, whose attributes it is given, and therefore destroyed before it.
        brenk::figures::CatalogueFigures figures(startup.attributes);
        const std::string errors = startup.ErrorText();
        const std::vector<std::string> document = write(startup, figures);
        // The pieces are measured one by one rather than joined, which would add a large copy to
        // the timed work.
        std::size_t bytes = 0;
        for (const std::string& piece : document) {
            bytes += piece.size();
        }
        // Assigned, not added up: the counter shows the size of one document, however many
        // iterations ran.
        state.counters["bytes"] = static_cast<double>(bytes);
    }
}

// Json and Text share one signature so that TimeFigures can take either.
std::vector<std::string> Json(const brenk::CatalogueStartup& startup,
                              brenk::figures::CatalogueFigures& figures) {
    return brenk::tools::FiguresJson(startup, figures);
}

std::vector<std::string> Text(const brenk::CatalogueStartup& startup,
                              brenk::figures::CatalogueFigures& figures) {
    return brenk::tools::FiguresText(startup, figures);
}

// Finds the times by name, so the names asked for here must be built just as main registers them.
// Both formats are held against the same check time.
void PrintGoals(const BenchmarkCatalogues& catalogues, const RecordingReporter& reporter) {
    std::printf("\nbrenk-pm figures against check (goal: at most %.1f)\n", kFiguresGoal);
    for (const Catalogue& catalogue : catalogues.All()) {
        const double check = reporter.Seconds(CatalogueBenchmarkName("Check", catalogue));
        for (const char* format : {"FiguresJson", "FiguresText"}) {
            const double figures = reporter.Seconds(CatalogueBenchmarkName(format, catalogue));
            // For example, a check of 0.5 s and figures of 0.575 s give 1.15, within the goal.
            const double ratio = check > 0 ? figures / check : 0.0;
            std::printf("  %7zu variations: check %8.1f ms, %s %8.1f ms, ratio %.2f (%s)\n",
                        catalogue.variations, check * 1e3, format, figures * 1e3, ratio,
                        Verdict(ratio <= kFiguresGoal));
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Takes the library's own flags out of argv; what remains is reported as unrecognised, and a
    // mistyped flag ends the program before the catalogue is set up.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    // Must outlive the run at the end of main: the registered lambdas hold references to its
    // elements and are called only then.
    const BenchmarkCatalogues catalogues({60000});
    for (const Catalogue& catalogue : catalogues.All()) {
        benchmark::RegisterBenchmark(
            CatalogueBenchmarkName("Check", catalogue).c_str(),
            [&catalogue](benchmark::State& state) { TimeCheck(state, catalogue); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            CatalogueBenchmarkName("FiguresJson", catalogue).c_str(),
            [&catalogue](benchmark::State& state) { TimeFigures(state, catalogue, Json); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(
            CatalogueBenchmarkName("FiguresText", catalogue).c_str(),
            [&catalogue](benchmark::State& state) { TimeFigures(state, catalogue, Text); })
            ->Unit(benchmark::kMillisecond);
    }
    return brenk::bench::RunBenchmarks(
        [&catalogues](const RecordingReporter& reporter) { PrintGoals(catalogues, reporter); });
}
