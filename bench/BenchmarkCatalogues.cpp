/*
 * Writes one generated catalogue per requested size into a folder of this process and records the
 * sizes of its files for the benchmarks. The constructor does all the writing, and the destructor
 * removes the whole folder, so the recorded paths are usable only while the object lives.
 */
#include "bench/BenchmarkCatalogues.hpp"

#include <unistd.h>

#include <cstdlib>
#include <sstream>
#include <system_error>
#include <utility>

#include "tools/catalogue_generator/CatalogueGenerator.hpp"

namespace brenk::bench {

namespace {

std::vector<std::size_t> Scales(std::vector<std::size_t> defaultSizes) {
    const char* setting = std::getenv("BPM_BENCH_SCALES");
    if (setting == nullptr || *setting == '\0') {
        return defaultSizes;
    }
    std::vector<std::size_t> scales;
    std::stringstream list(setting);
    std::string item;
    // Text that does not start with a number parses as 0 and is dropped along with real zeros:
    // "6000,abc,,60000" gives 6000 and 60000. If nothing positive remains, the list stays empty
    // and the defaults are not used.
    while (std::getline(list, item, ',')) {
        const unsigned long long value = std::strtoull(item.c_str(), nullptr, 10);
        if (value > 0) {
            scales.push_back(static_cast<std::size_t>(value));
        }
    }
    return scales;
}

}  // namespace

BenchmarkCatalogues::BenchmarkCatalogues(std::vector<std::size_t> defaultSizes)
    : root(std::filesystem::temp_directory_path() /
           ("bpm-bench-" + std::to_string(static_cast<long>(::getpid())))) {
    for (const std::size_t variations : Scales(std::move(defaultSizes))) {
        Catalogue catalogue;
        catalogue.variations = variations;
        catalogue.folder = root / std::to_string(variations);
        generator::WriteCatalogue(generator::GeneratorOptions{variations}, catalogue.folder);
        catalogue.attributeBytes =
            std::filesystem::file_size(catalogue.folder / generator::kAttributeFileName);
        catalogue.productBytes =
            std::filesystem::file_size(catalogue.folder / generator::kProductFileName);
        catalogues.push_back(catalogue);
    }
}

BenchmarkCatalogues::~BenchmarkCatalogues() {
    // The error_code overload reports a failed removal here instead of throwing, since an
    // exception leaving a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

}  // namespace brenk::bench
