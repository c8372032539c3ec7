#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace brenk::bench {

// Generated catalogues of several sizes in a temporary folder, removed again on destruction.
class BenchmarkCatalogues {
public:
    struct Catalogue {
        std::size_t variations = 0;
        std::filesystem::path folder;
        std::uintmax_t attributeBytes = 0;
        std::uintmax_t productBytes = 0;
    };

    // Sizes from the environment variable BPM_BENCH_SCALES (comma-separated variation counts),
    // else `defaultSizes`.
    explicit BenchmarkCatalogues(std::vector<std::size_t> defaultSizes = {6000, 60000, 300000});
    ~BenchmarkCatalogues();
    BenchmarkCatalogues(const BenchmarkCatalogues&) = delete;
    BenchmarkCatalogues& operator=(const BenchmarkCatalogues&) = delete;

    const std::vector<Catalogue>& All() const { return catalogues; }

private:
    std::filesystem::path root;
    std::vector<Catalogue> catalogues;
};

}  // namespace brenk::bench
