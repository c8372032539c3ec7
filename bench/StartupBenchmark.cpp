// The start-up sequence (both data files loaded, checked and bound) against the bare pugixml
// parse of the same two files, at several catalogue sizes. After the runs it prints the ratios
// the sequence is held to: time against the parse, time per variation across sizes, and peak
// heap against the parse of the larger file.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "BenchmarkCatalogues.hpp"
#include "CatalogueGenerator.hpp"
#include "CatalogueStartup.hpp"
#include "MemoryCounter.hpp"

namespace {

using brenk::bench::BenchmarkCatalogues;
using brenk::bench::MemoryCounter;
using Catalogue = BenchmarkCatalogues::Catalogue;

void ParseFile(const std::filesystem::path& path, pugi::xml_document& document) {
    std::ifstream file(path, std::ios::in | std::ios::binary);
    benchmark::DoNotOptimize(document.load(file));
}

// The floor: both files parsed into documents, nothing read from them.
struct ParsedFiles {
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
    const std::string folder = catalogue.folder.string();
    for (auto _ : state) {
        auto built = std::make_unique<T>(folder);
        benchmark::DoNotOptimize(built.get());
        state.PauseTiming();
        built.reset();
        state.ResumeTiming();
    }
}

std::string Name(const char* what, const Catalogue& catalogue) {
    return std::string(what) + "/" + std::to_string(catalogue.variations);
}

// Keeps, per benchmark name, the median of its repetitions when there is one, else the fastest
// run, in seconds per iteration.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            const std::string& name = run.run_name.function_name;
            if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
                medians[name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                const double seconds =
                    run.real_accumulated_time / static_cast<double>(run.iterations);
                auto [entry, inserted] = fastest.emplace(name, seconds);
                if (!inserted) {
                    entry->second = std::min(entry->second, seconds);
                }
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }

    double Seconds(const std::string& name) const {
        if (const auto median = medians.find(name); median != medians.end()) {
            return median->second;
        }
        const auto found = fastest.find(name);
        return found == fastest.end() ? 0.0 : found->second;
    }

private:
    std::map<std::string, double> medians;
    std::map<std::string, double> fastest;
};

const char* Verdict(bool met) {
    return met ? "met" : "MISSED";
}

void PrintRatios(const BenchmarkCatalogues& catalogues, const RecordingReporter& reporter) {
    const auto& all = catalogues.All();
    if (all.empty()) {
        return;
    }
    std::printf("\nStart-up sequence against the bare parse (goal: at most 2.5)\n");
    for (const Catalogue& catalogue : all) {
        const double parse = reporter.Seconds(Name("BareParse", catalogue));
        const double startup = reporter.Seconds(Name("Startup", catalogue));
        const double ratio = parse > 0 ? startup / parse : 0.0;
        std::printf(
            "  %7zu variations: parse %8.1f ms, sequence %8.1f ms, ratio %.2f (%s); "
            "files %.1f MB\n",
            catalogue.variations, parse * 1e3, startup * 1e3, ratio, Verdict(ratio <= 2.5),
            static_cast<double>(catalogue.attributeBytes + catalogue.productBytes) / 1e6);
    }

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

    std::printf("\nPeak heap against the bare parse of the larger file (goal: at most 2)\n");
    for (const Catalogue& catalogue : all) {
        const char* larger = catalogue.productBytes >= catalogue.attributeBytes
                                 ? brenk::generator::kProductFileName
                                 : brenk::generator::kAttributeFileName;
        const std::size_t parsePeak =
            MemoryCounter::PeakOf({"parse", (catalogue.folder / larger).string()});
        const std::size_t startupPeak =
            MemoryCounter::PeakOf({"startup", catalogue.folder.string()});
        const double ratio =
            parsePeak > 0 ? static_cast<double>(startupPeak) / static_cast<double>(parsePeak) : 0.0;
        std::printf("  %7zu variations: parse %8.1f MB, sequence %8.1f MB, ratio %.2f (%s)\n",
                    catalogue.variations, static_cast<double>(parsePeak) / 1e6,
                    static_cast<double>(startupPeak) / 1e6, ratio, Verdict(ratio <= 2.0));
    }
}

}  // namespace

// The work of one memory measurement (see MemoryCounter), then exit.
int MeasuredRun(const std::string& work, const char* path) {
    if (work == "parse" && path != nullptr) {
        pugi::xml_document document;
        ParseFile(path, document);
    } else if (work == "startup" && path != nullptr) {
        const brenk::CatalogueStartup startup(path);
    } else if (work != "nothing") {
        return 1;
    }
    MemoryCounter::PrintOwnPeak();
    return 0;
}

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == MemoryCounter::kMeasureArgument) {
        return MeasuredRun(argv[2], argc >= 4 ? argv[3] : nullptr);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }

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

    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    PrintRatios(catalogues, reporter);
    benchmark::Shutdown();
    return 0;
}
