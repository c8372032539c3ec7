// The start-up sequence (both data files loaded, checked and bound) against the bare pugixml
// parse of the same two files, at several catalogue sizes. After the runs it prints the ratios
// the sequence is held to: time against the parse, time per variation across sizes, and peak
// heap against the parse of the larger file.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "bench/BenchmarkCatalogues.hpp"
#include "bench/FreshRun.hpp"
#include "bench/RecordingReporter.hpp"
#include "controller/CatalogueStartup.hpp"
#include "tools/catalogue_generator/CatalogueGenerator.hpp"

namespace {

using brenk::bench::BenchmarkCatalogues;
using brenk::bench::FreshRun;
using brenk::bench::RecordingReporter;
using brenk::bench::Verdict;
using Catalogue = BenchmarkCatalogues::Catalogue;

// The parse result goes to DoNotOptimize so that the compiler cannot treat the load as unused
// work. Binary mode hands pugixml the file's bytes unaltered.
void ParseFile(const std::filesystem::path& path, pugi::xml_document& document) {
    std::ifstream file(path, std::ios::in | std::ios::binary);
    benchmark::DoNotOptimize(document.load(file));
}

// The floor: both files parsed into documents, nothing read from them.
struct ParsedFiles {
    // Both documents are members, so the two trees are held in memory together until the object is
    // destroyed.
    explicit ParsedFiles(const std::string& folder) {
        ParseFile(std::filesystem::path(folder) / brenk::generator::kAttributeFileName, attributes);
        ParseFile(std::filesystem::path(folder) / brenk::generator::kProductFileName, products);
    }
    pugi::xml_document attributes;
    pugi::xml_document products;
};

// Times building T from the catalogue's folder; tearing it down again is not timed, for the
// sequence as for the floor, since the user waits only for the building.
template <class T>
void TimeConstruction(benchmark::State& state, const Catalogue& catalogue) {
    // Converted once outside the loop, so that the timing does not include making the string.
    const std::string folder = catalogue.folder.string();
    for (auto _ : state) {
        auto built = std::make_unique<T>(folder);
        benchmark::DoNotOptimize(built.get());
        // The object has to be destroyed inside the pause; left to the end of the loop body, its
        // teardown would fall into the timed part.
        state.PauseTiming();
        built.reset();
        state.ResumeTiming();
    }
}

// Builds the key under which main registers a benchmark and PrintRatios looks it up, such as
// Startup/1000 for 1000 variations. If the two differed, Seconds would answer 0.
std::string Name(const char* what, const Catalogue& catalogue) {
    return std::string(what) + "/" + std::to_string(catalogue.variations);
}

// The same comparison in fresh processes, each run starting from an untouched heap, and the
// peak memory against the bare parse of the larger file.
void PrintFreshRuns(const BenchmarkCatalogues& catalogues) {
    // When no run fails, a catalogue takes 14 child processes: five runs and an idle one for each
    // of the two timed works, and one run and an idle one for the larger file.
    constexpr int kRuns = 5;
    std::printf("\nIn fresh processes (median of %d runs each)\n", kRuns);
    double firstPerVariation = 0.0;
    for (const Catalogue& catalogue : catalogues.All()) {
        const char* larger = catalogue.productBytes >= catalogue.attributeBytes
                                 ? brenk::generator::kProductFileName
                                 : brenk::generator::kAttributeFileName;
        const auto parse = FreshRun::Measure({"parse", catalogue.folder.string()}, kRuns);
        const auto startup = FreshRun::Measure({"startup", catalogue.folder.string()}, kRuns);
        // One run is enough because only its peak is used, not its time.
        const auto largerParse =
            FreshRun::Measure({"parse-file", (catalogue.folder / larger).string()}, 1);
        const double ratio = parse.seconds > 0 ? startup.seconds / parse.seconds : 0.0;
        const double perVariation = startup.seconds / static_cast<double>(catalogue.variations);
        // The first catalogue with a non-zero time becomes the reference, so its own growth is 1.
        // At 2.0 us per variation there, a later 2.4 us gives 1.2 and is met, while 2.6 us gives
        // 1.3 and is missed. The printed text calls this reference the smallest, which relies on
        // the catalogues being listed in ascending size.
        if (firstPerVariation == 0.0) {
            firstPerVariation = perVariation;
        }
        const double growth = firstPerVariation > 0 ? perVariation / firstPerVariation : 0.0;
        // The sequence loads both files but is held against the parse of the larger one alone: 30
        // MB against 20 MB gives 1.5, within the limit of 2.
        const double memory = largerParse.peakBytes > 0
                                  ? static_cast<double>(startup.peakBytes) /
                                        static_cast<double>(largerParse.peakBytes)
                                  : 0.0;
        std::printf(
            "  %7zu variations: parse %8.1f ms, sequence %8.1f ms, ratio %.2f (%s); %.2f us per "
            "variation, %.2f of the smallest (%s); peak %.1f MB against %.1f MB, ratio %.2f "
            "(%s)\n",
            catalogue.variations, parse.seconds * 1e3, startup.seconds * 1e3, ratio,
            Verdict(ratio <= 2.5), perVariation * 1e6, growth,
            Verdict(growth <= 1.25 && growth >= 0.75), static_cast<double>(startup.peakBytes) / 1e6,
            static_cast<double>(largerParse.peakBytes) / 1e6, memory, Verdict(memory <= 2.0));
    }
}

// Needs the finished benchmark results in reporter, and then starts the fresh processes itself, so
// it takes noticeably longer than printing alone.
void PrintRatios(const BenchmarkCatalogues& catalogues, const RecordingReporter& reporter) {
    const auto& all = catalogues.All();
    // Without catalogues, front and back below would be undefined.
    if (all.empty()) {
        return;
    }
    std::printf("\nStart-up sequence against the bare parse (goal: at most 2.5)\n");
    for (const Catalogue& catalogue : all) {
        const double parse = reporter.Seconds(Name("BareParse", catalogue));
        const double startup = reporter.Seconds(Name("Startup", catalogue));
        // Seconds answers 0 for a benchmark that did not run, for instance one left out by a
        // filter, so the division is guarded.
        const double ratio = parse > 0 ? startup / parse : 0.0;
        std::printf(
            "  %7zu variations: parse %8.1f ms, sequence %8.1f ms, ratio %.2f (%s); "
            "files %.1f MB\n",
            catalogue.variations, parse * 1e3, startup * 1e3, ratio, Verdict(ratio <= 2.5),
            static_cast<double>(catalogue.attributeBytes + catalogue.productBytes) / 1e6);
    }

    // First and last stand for smallest and largest, so the list has to be in ascending size. With
    // 12 ms for 1000 variations and 130 ms for 10000, the times are 12 us and 13 us each, and the
    // growth is 1.08.
    const Catalogue& smallest = all.front();
    const Catalogue& largest = all.back();
    const double perSmall =
        reporter.Seconds(Name("Startup", smallest)) / static_cast<double>(smallest.variations);
    const double perLarge =
        reporter.Seconds(Name("Startup", largest)) / static_cast<double>(largest.variations);
    const double growth = perSmall > 0 ? perLarge / perSmall : 0.0;
    std::printf(
        "\nTime per variation: %.2f us at %zu, %.2f us at %zu, ratio %.2f "
        "(goal: within 25%%, %s)\n",
        perSmall * 1e6, smallest.variations, perLarge * 1e6, largest.variations, growth,
        Verdict(growth <= 1.25 && growth >= 0.75));

    PrintFreshRuns(catalogues);
}

}  // namespace

// The work of one fresh run (see FreshRun), timed, then exit.
int FreshRunOf(const std::string& work, const char* path) {
    using Clock = std::chrono::steady_clock;
    // Each object below dies at the end of its branch, before the clock is read again, so this
    // time includes the teardown that TimeConstruction leaves out. The peak is a high-water mark
    // and does not fall when the memory is released.
    const Clock::time_point start = Clock::now();
    if (work == "parse" && path != nullptr) {
        const ParsedFiles parsed(path);
    } else if (work == "parse-file" && path != nullptr) {
        pugi::xml_document document;
        ParseFile(path, document);
    } else if (work == "startup" && path != nullptr) {
        const brenk::CatalogueStartup startup(path);
    } else if (work != "nothing") {
        // Unknown work, or known work without its path, ends here with nothing printed, and the
        // exit status makes RunOnce report a failure in the parent.
        return 1;
    }
    FreshRun::Print(std::chrono::duration<double>(Clock::now() - start).count());
    return 0;
}

int main(int argc, char** argv) {
    // This has to come before the benchmark library sees the arguments, which it would reject as
    // unrecognized, and before the catalogues are built, which would add to the child's measured
    // peak.
    if (argc >= 3 && std::string(argv[1]) == FreshRun::kArgument) {
        return FreshRunOf(argv[2], argc >= 4 ? argv[3] : nullptr);
    }
    benchmark::Initialize(&argc, argv);
    // Initialize takes the library's own flags out of argv, so what is left besides the program
    // name is an error.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }

    // The lambdas registered below keep references to these catalogues and run only inside
    // RunBenchmarks, so the object has to live until that call returns.
    const BenchmarkCatalogues catalogues;
    for (const Catalogue& catalogue : catalogues.All()) {
        benchmark::RegisterBenchmark(Name("BareParse", catalogue).c_str(),
                                     [&catalogue](benchmark::State& state) {
                                         TimeConstruction<ParsedFiles>(state, catalogue);
                                     })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(Name("Startup", catalogue).c_str(),
                                     [&catalogue](benchmark::State& state) {
                                         TimeConstruction<brenk::CatalogueStartup>(state,
                                                                                   catalogue);
                                     })
            ->Unit(benchmark::kMillisecond);
    }

    // A missed goal is only printed; the exit status depends on whether a run reported an error.
    return brenk::bench::RunBenchmarks(
        [&catalogues](const RecordingReporter& reporter) { PrintRatios(catalogues, reporter); });
}
