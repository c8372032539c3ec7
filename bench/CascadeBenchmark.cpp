// The full selection cascade a category button starts: the category's type, its first family,
// first product, the product's colour and layout filters, first visible variation and first
// usage, with a view that only counts the notifications, so that they run as they would with
// the dialog. The controller of each catalogue size is built once, outside the timing; each
// iteration selects the next of the six categories (selecting the type already selected would
// change nothing), so every iteration runs the whole cascade. After the runs it prints the time
// per cascade at each size against the smallest, which is held to "flat, within noise".

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>

#include "bench/BenchmarkCatalogues.hpp"
#include "bench/RecordingReporter.hpp"
#include "controller/ApplicationController.hpp"
#include "controller/ApplicationView.hpp"

namespace {

using brenk::bench::BenchmarkCatalogues;
using brenk::bench::RecordingReporter;
using brenk::bench::Verdict;
using Catalogue = BenchmarkCatalogues::Catalogue;

constexpr std::int16_t kCategories = 6;
constexpr double kNoiseLimit = 1.15;

// Stands in for the dialog; the type changes show that every selection ran the cascade.
class CountingView final : public brenk::ApplicationView {
public:
    void OnProductTypeChanged() override {
        ++typeChanges;
        ++notifications;
    }
    void OnProductFamilyChanged() override { ++notifications; }
    void OnProductChanged() override { ++notifications; }
    void OnFilterChanged() override { ++notifications; }
    void OnVariationChanged() override { ++notifications; }

    std::int64_t typeChanges = 0;
    std::int64_t notifications = 0;
};

// The controller of one catalogue at a time: the largest takes seconds to build and much
// memory, so the previous one goes before the next is built. Benchmark runs of the same
// catalogue share it, and go on with the category after the one last selected.
class ControllerCache {
public:
    // Throws what the controller's constructor throws.
    brenk::ApplicationController& For(const Catalogue& catalogue) {
        if (!controller || folder != catalogue.folder) {
            controller.reset();
            controller = std::make_unique<brenk::ApplicationController>(catalogue.folder.string());
            folder = catalogue.folder;
            nextCategory = 0;
        }
        return *controller;
    }

    std::int16_t TakeNextCategory() {
        const std::int16_t category = nextCategory;
        nextCategory = static_cast<std::int16_t>((nextCategory + 1) % kCategories);
        return category;
    }

private:
    std::filesystem::path folder;
    std::unique_ptr<brenk::ApplicationController> controller;
    std::int16_t nextCategory = 0;
};

void TimeCascades(benchmark::State& state, const Catalogue& catalogue, ControllerCache& cache) {
    brenk::ApplicationController* controller = nullptr;
    try {
        controller = &cache.For(catalogue);
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
        return;
    }
    CountingView view;
    controller->SetView(&view);
    for (auto _ : state) {
        controller->SelectCategory(cache.TakeNextCategory());
    }
    controller->SetView(nullptr);
    if (view.typeChanges != static_cast<std::int64_t>(state.iterations())) {
        state.SkipWithError("a category selection changed nothing");
        return;
    }
    state.counters["notifications"] = benchmark::Counter(static_cast<double>(view.notifications),
                                                         benchmark::Counter::kAvgIterations);
}

std::string Name(const Catalogue& catalogue) {
    return "Cascade/" + std::to_string(catalogue.variations);
}

void PrintComparison(const BenchmarkCatalogues& catalogues, const RecordingReporter& reporter) {
    const auto& all = catalogues.All();
    if (all.empty()) {
        return;
    }
    const Catalogue& smallest = *std::min_element(
        all.begin(), all.end(),
        [](const Catalogue& a, const Catalogue& b) { return a.variations < b.variations; });
    const double base = reporter.Seconds(Name(smallest));
    std::printf(
        "\nTime per cascade against the smallest catalogue (goal: flat, within noise: ratio "
        "below %.2f)\n",
        kNoiseLimit);
    for (const Catalogue& catalogue : all) {
        const double seconds = reporter.Seconds(Name(catalogue));
        const double ratio = base > 0 ? seconds / base : 0.0;
        std::printf("  %7zu variations: %8.2f us per cascade, ratio %.2f (%s)\n",
                    catalogue.variations, seconds * 1e6, ratio,
                    Verdict(ratio > 0 && ratio < kNoiseLimit));
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }

    std::unique_ptr<BenchmarkCatalogues> catalogues;
    try {
        catalogues = std::make_unique<BenchmarkCatalogues>();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Cannot write the benchmark catalogues: %s\n", error.what());
        return 1;
    }
    ControllerCache cache;
    for (const Catalogue& catalogue : catalogues->All()) {
        benchmark::RegisterBenchmark(Name(catalogue).c_str(), [&catalogue,
                                                               &cache](benchmark::State& state) {
            TimeCascades(state, catalogue, cache);
        })->Unit(benchmark::kMicrosecond);
    }

    return brenk::bench::RunBenchmarks([&catalogues](const RecordingReporter& reporter) {
        PrintComparison(*catalogues, reporter);
    });
}
