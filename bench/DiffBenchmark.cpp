// brenk-pm diff's work (both catalogues loaded with their lines, compared, the report written)
// on two generated catalogues of about 60,000 variations that differ in 1% of their variations
// and of each kind of attribute, against check of both. After the runs it prints the time
// against check of both, held to at most 2.5, and, in fresh processes, the peak memory against
// one check, held to at most 2.2.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "bench/BenchmarkCatalogues.hpp"
#include "bench/FreshRun.hpp"
#include "bench/RecordingReporter.hpp"
#include "catalogue_diff/CatalogueDiff.hpp"
#include "catalogue_diff/DiffOutput.hpp"
#include "catalogue_diff/LoadedCatalogue.hpp"
#include "controller/CatalogueStartup.hpp"
#include "tools/catalogue_generator/CatalogueGenerator.hpp"

namespace {

using brenk::bench::BenchmarkCatalogues;
using brenk::bench::FreshRun;
using brenk::bench::RecordingReporter;
using brenk::bench::Verdict;

constexpr double kTimeGoal = 2.5;
constexpr double kMemoryGoal = 2.2;
// One in this many of each kind is edited.
constexpr std::size_t kEditEvery = 100;

std::string ReadFile(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file << text;
    if (!file.flush()) {
        throw std::runtime_error("cannot write " + path.string());
    }
}

// In every kEditEvery-th element that starts with `element`, the text of its first `value`
// child gets `suffix` appended (a digit more of a number, a word more of a text). Returns how
// many were edited.
std::size_t EditEvery(std::string& text, const std::string& element, const std::string& value,
                      const std::string& suffix) {
    const std::string open = "<" + value + ">";
    const std::string close = "</" + value + ">";
    std::size_t seen = 0;
    std::size_t edited = 0;
    for (std::size_t at = text.find(element); at != std::string::npos;
         at = text.find(element, at + 1)) {
        if (seen++ % kEditEvery != kEditEvery / 2) {
            continue;
        }
        const std::size_t start = text.find(open, at);
        const std::size_t end = start == std::string::npos ? start : text.find(close, start);
        if (end != std::string::npos) {
            text.insert(end, suffix);
            ++edited;
        }
    }
    return edited;
}

// The new catalogue: a copy of the old one with 1% of its variations and of each kind of
// attribute edited.
void WriteEditedCopy(const std::filesystem::path& from, const std::filesystem::path& to) {
    std::filesystem::create_directories(to);
    std::string attributes = ReadFile(from / brenk::generator::kAttributeFileName);
    EditEvery(attributes, "<Fill ", "XSpace", "1");
    EditEvery(attributes, "<Material ", "XSize", "1");
    EditEvery(attributes, "<BuildingMaterial ", "Density", "1");
    EditEvery(attributes, "<CompositeWall ", "TotalThickness", "1");
    WriteFile(to / brenk::generator::kAttributeFileName, attributes);
    std::string products = ReadFile(from / brenk::generator::kProductFileName);
    EditEvery(products, "<ProductVariation ", "variation_tooltip", " (new)");
    WriteFile(to / brenk::generator::kProductFileName, products);
}

std::size_t RunDiff(const std::string& before, const std::string& after) {
    const brenk::catalogue_diff::LoadedCatalogue old(before);
    const brenk::catalogue_diff::LoadedCatalogue now(after);
    brenk::catalogue_diff::DiffReport report;
    report.changes = brenk::catalogue_diff::CompareCatalogues(old, now);
    benchmark::DoNotOptimize(brenk::catalogue_diff::DiffText(report));
    return report.changes.size();
}

void TimeCheck(benchmark::State& state, const std::string& folder) {
    for (auto _ : state) {
        const brenk::CatalogueStartup startup(folder);
        benchmark::DoNotOptimize(startup.ErrorText());
    }
}

void TimeDiff(benchmark::State& state, const std::string& before, const std::string& after) {
    for (auto _ : state) {
        const std::size_t changes = RunDiff(before, after);
        state.counters["changes"] = static_cast<double>(changes);
        if (changes == 0) {
            state.SkipWithError("the edited copy shows no change");
            break;
        }
    }
}

void PrintGoals(const std::string& before, const std::string& after,
                const RecordingReporter& reporter) {
    const double checkOld = reporter.Seconds("Check/old");
    const double checkNew = reporter.Seconds("Check/new");
    const double diff = reporter.Seconds("Diff");
    const double ratio = checkOld + checkNew > 0 ? diff / (checkOld + checkNew) : 0.0;
    std::printf(
        "\nDiff against check of both (goal: at most %.1f): check %.1f ms + %.1f ms, diff %.1f "
        "ms, ratio %.2f (%s)\n",
        kTimeGoal, checkOld * 1e3, checkNew * 1e3, diff * 1e3, ratio, Verdict(ratio <= kTimeGoal));

    constexpr int kRuns = 3;
    const auto check = FreshRun::Measure({"check", before}, kRuns);
    const auto fresh = FreshRun::Measure({"diff", before, after}, kRuns);
    const double memory = check.peakBytes > 0 ? static_cast<double>(fresh.peakBytes) /
                                                    static_cast<double>(check.peakBytes)
                                              : 0.0;
    std::printf(
        "In fresh processes (median of %d runs): check %.1f ms, peak %.1f MB; diff %.1f ms, peak "
        "%.1f MB; memory against one check %.2f (goal: at most %.1f, %s)\n",
        kRuns, check.seconds * 1e3, static_cast<double>(check.peakBytes) / 1e6, fresh.seconds * 1e3,
        static_cast<double>(fresh.peakBytes) / 1e6, memory, kMemoryGoal,
        Verdict(memory > 0 && memory <= kMemoryGoal));
}

// The work of one fresh run (see FreshRun), timed, then exit.
int FreshRunOf(int argc, char** argv) {
    using Clock = std::chrono::steady_clock;
    const std::string work = argv[2];
    const Clock::time_point start = Clock::now();
    if (work == "check" && argc == 4) {
        const brenk::CatalogueStartup startup(argv[3]);
    } else if (work == "diff" && argc == 5) {
        RunDiff(argv[3], argv[4]);
    } else if (work != "nothing") {
        return 1;
    }
    FreshRun::Print(std::chrono::duration<double>(Clock::now() - start).count());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == FreshRun::kArgument) {
        return FreshRunOf(argc, argv);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }

    const BenchmarkCatalogues catalogues({60000});
    const std::filesystem::path old = catalogues.All().front().folder;
    const std::filesystem::path edited = old.parent_path() / (old.filename().string() + "-new");
    try {
        WriteEditedCopy(old, edited);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Cannot set up the diff benchmark: %s\n", error.what());
        return 1;
    }
    const std::string before = old.string();
    const std::string after = edited.string();
    benchmark::RegisterBenchmark("Check/old", [&before](benchmark::State& state) {
        TimeCheck(state, before);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Check/new", [&after](benchmark::State& state) {
        TimeCheck(state, after);
    })->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Diff", [&before, &after](benchmark::State& state) {
        TimeDiff(state, before, after);
    })->Unit(benchmark::kMillisecond);

    // The edited copy lies beside the generated one and goes with it.
    return brenk::bench::RunBenchmarks([&before, &after](const RecordingReporter& reporter) {
        PrintGoals(before, after, reporter);
    });
}
