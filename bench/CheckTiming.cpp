/*
 * Labels benchmarks by catalogue size and times whole start-ups on a catalogue folder.
 */
#include "bench/CheckTiming.hpp"

#include "controller/CatalogueStartup.hpp"

namespace brenk::bench {

std::string CatalogueBenchmarkName(const char* what,
                                   const BenchmarkCatalogues::Catalogue& catalogue) {
    return std::string(what) + "/" + std::to_string(catalogue.variations);
}

void TimeCheck(benchmark::State& state, const BenchmarkCatalogues::Catalogue& catalogue) {
    // Converted before the loop, so it stays untimed.
    const std::string folder = catalogue.folder.string();
    for (auto _ : state) {
        // Constructed inside the loop, so each iteration's time includes its destruction too.
        const CatalogueStartup startup(folder);
        benchmark::DoNotOptimize(startup.ErrorText());
    }
}

}  // namespace brenk::bench
