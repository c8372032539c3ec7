// One 256 × 256 preview of the sample's densest fill (the one whose preview holds the most
// items), warm: the attribute file is loaded and the fill chosen before the timing. Times the
// drawing into a display list, and the drawing with its SVG document; a preview must stay well
// under a frame (16 ms).

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "attributes/LoadAttributeDatabase.hpp"
#include "preview/CatalogueSource.hpp"
#include "preview/Renderer.hpp"
#include "preview/SvgWriter.hpp"

namespace {

using namespace brenk::preview;

struct Densest {
    FillDescription fill;
    std::size_t items = 0;
};

PreviewOptions Options() {
    PreviewOptions options;
    options.size = {256, 256};
    return options;
}

const Densest& DensestFill() {
    static const Densest densest = [] {
        const valkor::ac::AttributeDatabase attributes = valkor::ac::LoadAttributeDatabase(
            std::string(BPM_SOURCE_DIR) + "/data/sample/brenk_attributes.xml");
        Densest found;
        for (const auto& fill : attributes.Fills()) {
            FillDescription described = DescribeFill(*fill);
            const std::size_t items = RenderPreview(described, Options()).items.size();
            if (items > found.items) {
                found = {std::move(described), items};
            }
        }
        std::printf("densest fill of the sample: %s, %zu items at 256 x 256\n",
                    found.fill.name.c_str(), found.items);
        return found;
    }();
    return densest;
}

void DisplayListOfTheDensestFill(benchmark::State& state) {
    const Densest& densest = DensestFill();
    const PreviewOptions options = Options();
    for (auto _ : state) {
        DisplayList list = RenderPreview(densest.fill, options);
        benchmark::DoNotOptimize(list);
    }
    state.counters["items"] = static_cast<double>(densest.items);
}
BENCHMARK(DisplayListOfTheDensestFill)->Unit(benchmark::kMicrosecond);

void SvgOfTheDensestFill(benchmark::State& state) {
    const Densest& densest = DensestFill();
    const PreviewOptions options = Options();
    for (auto _ : state) {
        std::string svg = ToSvg(RenderPreview(densest.fill, options));
        benchmark::DoNotOptimize(svg);
    }
}
BENCHMARK(SvgOfTheDensestFill)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
