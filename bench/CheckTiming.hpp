#pragma once

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchmarkCatalogues.hpp"

namespace brenk::bench {

// "WHAT/VARIATIONS", the name of a benchmark on one generated catalogue.
std::string CatalogueBenchmarkName(const char* what,
                                   const BenchmarkCatalogues::Catalogue& catalogue);

// Times `brenk-pm check`'s work on the catalogue as the command runs it: load, take the error
// text, tear down; the measure the commands' goals are held to.
void TimeCheck(benchmark::State& state, const BenchmarkCatalogues::Catalogue& catalogue);

}  // namespace brenk::bench
