// The models the start-up builds, each from a file already parsed: the product model, the
// attribute model, and the check and bind of every variation against the attributes. Besides the
// time it counts, per variation, the heap allocations and the bytes they ask for, and the heap the
// built model keeps.

#include <benchmark/benchmark.h>
#include <malloc.h>

#include <atomic>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <utility>

#include "attributes/LoadAttributeDatabase.hpp"
#include "bench/BenchmarkCatalogues.hpp"
#include "bench/RecordingReporter.hpp"
#include "catalogue/ProductDBLoader.hpp"
#include "controller/CatalogueStartup.hpp"
#include "support/ParsedXmlFile.hpp"
#include "tools/catalogue_generator/CatalogueGenerator.hpp"

namespace {

// Every allocation of this program, counted: the figures per variation come from the difference
// around the timed work.
std::atomic<std::size_t> allocationCount{0};
std::atomic<std::size_t> allocationBytes{0};

void* Allocate(std::size_t size) {
    allocationCount.fetch_add(1, std::memory_order_relaxed);
    allocationBytes.fetch_add(size, std::memory_order_relaxed);
    if (void* memory = std::malloc(size == 0 ? 1 : size)) {
        return memory;
    }
    throw std::bad_alloc();
}

}  // namespace

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}

namespace {

using brenk::bench::BenchmarkCatalogues;
using brenk::bench::RecordingReporter;
using Catalogue = BenchmarkCatalogues::Catalogue;

// The heap in use, as the allocator counts it (its own overhead per block included).
std::size_t HeapInUse() {
    return mallinfo2().uordblks;
}

// What the timed work of all iterations allocated, and what its results kept, per variation.
class HeapCounters {
public:
    explicit HeapCounters(std::size_t variations) : variations(variations) {}

    // Around the timed work of one iteration.
    void Begin() {
        count = allocationCount.load();
        bytes = allocationBytes.load();
        heap = HeapInUse();
    }
    void End() {
        totalCount += allocationCount.load() - count;
        totalBytes += allocationBytes.load() - bytes;
        totalKept += static_cast<double>(HeapInUse()) - static_cast<double>(heap);
        ++iterations;
    }

    void Report(benchmark::State& state) const {
        if (iterations == 0 || variations == 0) {
            return;
        }
        const double runs = static_cast<double>(iterations) * static_cast<double>(variations);
        state.counters["allocs/var"] = static_cast<double>(totalCount) / runs;
        state.counters["allocB/var"] = static_cast<double>(totalBytes) / runs;
        state.counters["keptB/var"] = totalKept / runs;
    }

private:
    std::size_t variations;
    std::size_t count = 0;
    std::size_t bytes = 0;
    std::size_t heap = 0;
    std::size_t totalCount = 0;
    std::size_t totalBytes = 0;
    double totalKept = 0.0;
    std::size_t iterations = 0;
};

std::string PathOf(const Catalogue& catalogue, const char* name) {
    return (catalogue.folder / name).string();
}

// Builds a model from the parsed file per iteration; its teardown is not timed.
template <class Build>
void TimeModel(benchmark::State& state, const Catalogue& catalogue, const char* fileName,
               Build build) {
    const valkor::ParsedXmlFile file(PathOf(catalogue, fileName));
    HeapCounters counters(catalogue.variations);
    for (auto _ : state) {
        counters.Begin();
        auto model = build(file);
        counters.End();
        benchmark::DoNotOptimize(model.get());
        state.PauseTiming();
        model.reset();
        state.ResumeTiming();
    }
    counters.Report(state);
}

void ProductModel(benchmark::State& state, const Catalogue& catalogue) {
    TimeModel(state, catalogue, brenk::generator::kProductFileName,
              [](const valkor::ParsedXmlFile& file) {
                  return std::make_unique<brenk::ProductDB>(brenk::LoadProductDB(file));
              });
}

void AttributeModel(benchmark::State& state, const Catalogue& catalogue) {
    TimeModel(state, catalogue, brenk::generator::kAttributeFileName,
              [](const valkor::ParsedXmlFile& file) {
                  return std::make_unique<valkor::ac::AttributeDatabase>(
                      valkor::ac::LoadAttributeDatabase(file));
              });
}

// The steps after both loads: every variation's names checked, the error texts merged, the
// fills bound. Both models are built again, untimed, for every iteration, as binding changes
// the attributes.
void CheckAndBind(benchmark::State& state, const Catalogue& catalogue) {
    const valkor::ParsedXmlFile attributeFile(
        PathOf(catalogue, brenk::generator::kAttributeFileName));
    const valkor::ParsedXmlFile productFile(PathOf(catalogue, brenk::generator::kProductFileName));
    HeapCounters counters(catalogue.variations);
    for (auto _ : state) {
        state.PauseTiming();
        auto attributes = valkor::ac::LoadAttributeDatabase(attributeFile);
        auto products = brenk::LoadProductDB(productFile);
        state.ResumeTiming();
        counters.Begin();
        auto startup =
            std::make_unique<brenk::CatalogueStartup>(std::move(attributes), std::move(products));
        counters.End();
        benchmark::DoNotOptimize(startup.get());
        state.PauseTiming();
        startup.reset();
        state.ResumeTiming();
    }
    counters.Report(state);
}

std::string Name(const char* what, const Catalogue& catalogue) {
    return std::string(what) + "/" + std::to_string(catalogue.variations);
}

void PrintSummary(const BenchmarkCatalogues& catalogues, const RecordingReporter& reporter) {
    std::printf("\nPer variation (time; the counters above give allocations and bytes)\n");
    for (const Catalogue& catalogue : catalogues.All()) {
        const double variations = static_cast<double>(catalogue.variations);
        std::printf(
            "  %7zu variations: product model %.2f us, attribute model %.2f us, check "
            "and bind %.2f us\n",
            catalogue.variations,
            reporter.Seconds(Name("ProductModel", catalogue)) / variations * 1e6,
            reporter.Seconds(Name("AttributeModel", catalogue)) / variations * 1e6,
            reporter.Seconds(Name("CheckAndBind", catalogue)) / variations * 1e6);
    }
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }

    const BenchmarkCatalogues catalogues({6000, 60000});
    const std::pair<const char*, void (*)(benchmark::State&, const Catalogue&)> kinds[] = {
        {"ProductModel", ProductModel},
        {"AttributeModel", AttributeModel},
        {"CheckAndBind", CheckAndBind},
    };
    for (const Catalogue& catalogue : catalogues.All()) {
        for (const auto& [name, run] : kinds) {
            benchmark::RegisterBenchmark(
                Name(name, catalogue).c_str(),
                [&catalogue, run = run](benchmark::State& state) { run(state, catalogue); })
                ->Unit(benchmark::kMillisecond);
        }
    }

    return brenk::bench::RunBenchmarks(
        [&catalogues](const RecordingReporter& reporter) { PrintSummary(catalogues, reporter); });
}
