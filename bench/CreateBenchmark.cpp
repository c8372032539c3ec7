// The create action of one typical variation of the bundled sample, into a simulated project
// that holds only that variation's attributes and into one that holds 20,000 more (5,000 of
// each kind). After the runs it prints the ratio of the two, which is held to "no slower than
// the small project, within noise": a create must not slow down as the project grows.
//
// Every timed create overwrites. The first create into each project is made before the runs,
// so both projects hold the variation's attributes and every timed create makes the same host
// calls in both (a create answered "exists", then an overwrite, per attribute); the controller
// and the selection are built before the runs too. The simulated host logs every call: its log
// and its list of interface requests are emptied, with the timer stopped, every kCreatesPerReset
// creates, so that they stay short without a stop of the timer (a system call or two, which
// varies a lot on a shared machine) around every create. With --benchmark_repetitions, adding
// --benchmark_enable_random_interleaving=true spreads a drifting machine load over both alike.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>

#include "bench/ProjectAttributes.hpp"
#include "bench/RecordingReporter.hpp"
#include "controller/ApplicationController.hpp"
#include "controller/CatalogueStartup.hpp"
#include "interop/AddOnPaths.hpp"
#include "platform/host/AttributeRecords.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"

namespace {

using brenk::bench::RecordingReporter;
using brenk::bench::Verdict;

// The crowded project's other attributes, the same number of each of the four kinds.
constexpr std::size_t kOtherAttributes = 20000;
constexpr double kNoiseLimit = 1.15;
constexpr std::int64_t kCreatesPerReset = 64;

// A wall variation with a vector fill, a bitmap fill, a composite, a building material and a
// surface material; with what these refer to, ten attributes.
constexpr wchar_t kType[] = L"magasep";
constexpr wchar_t kFamily[] = L"MB-VF";
constexpr wchar_t kProduct[] = L"MB-VF-HG";
constexpr wchar_t kVariation[] = L"MB-VF-HG-001";
constexpr int kWallUsage = 0;

bool OnlyLineBreaks(const std::string& text) {
    return text.find_first_not_of('\n') == std::string::npos;
}

std::size_t AttributeCount(const platform::SimulatedArchiCAD& host) {
    const platform::AttributeTables& tables = host.Project().attributes;
    return tables.Count(platform::AttributeType::Fill) +
           tables.Count(platform::AttributeType::SurfaceMaterial) +
           tables.Count(platform::AttributeType::BuildingMaterial) +
           tables.Count(platform::AttributeType::Composite);
}

// Selects the variation and its wall usage as the dialog would; throws std::runtime_error when
// the catalogue lacks one of them.
void SelectVariation(brenk::ApplicationController& controller) {
    const brenk::ProductDB& db = controller.GetProductDB();
    controller.SelectProductType(kType, false);
    controller.SelectProductFamily(db.FindProductFamily(kFamily), false);
    const auto product = db.FindProduct(kProduct);
    if (product) {
        controller.SelectProduct(product);
        for (const auto& variation : product->GetChildren()) {
            if (variation && variation->id == kVariation) {
                controller.SelectVariation(variation);
            }
        }
    }
    const auto variation = controller.GetVariation();
    const auto usage = controller.GetUsage();
    if (!variation || variation->id != kVariation || !usage || usage->GetIndex() != kWallUsage) {
        throw std::runtime_error("the catalogue lacks the wall variation MB-VF-HG-001");
    }
}

// One simulated project, set up as brenk-pm create sets it up (the add-on's own location in the
// data folder, the folder's library in use), optionally filled with other attributes, and the
// add-on's controller with the variation selected and created once.
class CreateCase {
public:
    // Throws what the controller's constructor throws, and std::runtime_error when the
    // selection or the first create fails.
    CreateCase(const std::filesystem::path& dataFolder, std::size_t otherAttributesPerKind)
        : controller(dataFolder.string()) {
        host.Environment().SetOwnLocation(IO::Location(dataFolder / BPM_ADDON_FILE_NAME));
        const platform::HostScope scope(host);
        host.AddLibrary(IO::Location(std::filesystem::path(
            valkor::ac::interop::DataFilePath(dataFolder.string(), brenk::kLibraryFileName))));
        brenk::bench::AddProjectAttributes(host, otherAttributesPerKind);
        const std::size_t before = AttributeCount(host);
        SelectVariation(controller);
        controller.Create(true, false);
        if (!OnlyLineBreaks(controller.ErrorText())) {
            throw std::runtime_error("the first create reported problems:\n" +
                                     controller.ErrorText());
        }
        created = AttributeCount(host) - before;
        Reset();
    }

    void TimeCreates(benchmark::State& state) {
        const platform::HostScope scope(host);
        std::int64_t sinceReset = 0;
        for (auto _ : state) {
            if (++sinceReset == kCreatesPerReset) {
                state.PauseTiming();
                Reset();
                sinceReset = 0;
                state.ResumeTiming();
            }
            controller.Create(true, false);
        }
        if (!OnlyLineBreaks(controller.ErrorText())) {
            state.SkipWithError("a create reported problems");
        }
    }

    // The attributes the variation's create added to the project.
    std::size_t Created() const { return created; }

private:
    void Reset() {
        host.Log().ClearCalls();
        host.Project().requests.clear();
    }

    platform::SimulatedArchiCAD host;
    brenk::ApplicationController controller;
    std::size_t created = 0;
};

std::string CrowdedName() {
    return "Create/" + std::to_string(kOtherAttributes);
}

void PrintRatio(const RecordingReporter& reporter, const CreateCase& small) {
    const double alone = reporter.Seconds("Create/own");
    const double crowded = reporter.Seconds(CrowdedName());
    if (alone <= 0 || crowded <= 0) {
        return;
    }
    const double ratio = crowded / alone;
    std::printf(
        "\nCreate into a project of %zu more attributes against one of only the variation's %zu\n"
        "(goal: no slower, within noise: ratio below %.2f)\n"
        "  own attributes only %8.1f us, %zu more %8.1f us, ratio %.2f (%s)\n",
        kOtherAttributes, small.Created(), kNoiseLimit, alone * 1e6, kOtherAttributes,
        crowded * 1e6, ratio, Verdict(ratio < kNoiseLimit));
}

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }

    const std::filesystem::path sample = std::filesystem::path(BPM_SOURCE_DIR) / "data" / "sample";
    std::unique_ptr<CreateCase> small;
    std::unique_ptr<CreateCase> crowded;
    try {
        small = std::make_unique<CreateCase>(sample, 0);
        crowded = std::make_unique<CreateCase>(sample, kOtherAttributes / 4);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Cannot set up the create benchmark on %s: %s\n",
                     sample.string().c_str(), error.what());
        return 1;
    }
    benchmark::RegisterBenchmark("Create/own", [&small](benchmark::State& state) {
        small->TimeCreates(state);
    })->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(CrowdedName().c_str(), [&crowded](benchmark::State& state) {
        crowded->TimeCreates(state);
    })->Unit(benchmark::kMicrosecond);

    return brenk::bench::RunBenchmarks(
        [&small](const RecordingReporter& reporter) { PrintRatio(reporter, *small); });
}
