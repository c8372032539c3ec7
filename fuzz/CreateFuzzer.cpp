// A create of every variation and usage the dialog offers, with every 2D symbol it offers, from a
// fuzzed catalogue (the attribute file, the marker line, the catalogue, the marker line) into a
// fuzzed project (the rest; one that does not load is replaced by an empty one). Only the
// exceptions the start-up and the create name may end it, and the project it leaves must save,
// load and save to the same text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "catalogue/SymbolChoices.hpp"
#include "controller/ApplicationController.hpp"
#include "controller/CatalogueStartup.hpp"
#include "fuzz/FuzzInput.hpp"
#include "fuzz/FuzzedCatalogue.hpp"
#include "platform/simulator/GuidText.hpp"
#include "platform/simulator/SimulatedProject.hpp"
#include "support/ValkorException.hpp"
#include "tests/common/CapturedStream.hpp"
#include "tools/brenk_pm/SimulatedAddOnHost.hpp"

namespace {

namespace fs = std::filesystem;

// Enough for every usage and symbol of a few variations; a larger catalogue adds time, not
// paths.
constexpr int kMostCreates = 48;

fs::path DataFolder() {
    return bpm::fuzz::ScratchFolder() / "data";
}

void CreateEverything(brenk::ApplicationController& controller) {
    int creates = 0;
    for (const auto& type : controller.GetProductDB().GetTypes()) {
        controller.SelectProductType(type->id, false);
        for (const auto& family : type->GetChildren()) {
            controller.SelectProductFamily(family, false);
            for (const auto& product : family->GetChildren()) {
                controller.SelectProduct(product);
                for (const auto& variation : product->GetChildren()) {
                    controller.SelectVariation(variation);
                    for (const auto& usage : variation->usages) {
                        controller.SelectUsage(usage);
                        for (const brenk::SymbolChoice choice :
                             brenk::OfferedSymbolChoices(*variation)) {
                            if (creates++ == kMostCreates) {
                                return;
                            }
                            const brenk::SymbolFlags flags = brenk::FlagsOf(choice);
                            try {
                                controller.Create(flags.vectorChosen, flags.bitmapChosen);
                            } catch (const valkor::ValkorException&) {
                            }
                        }
                    }
                }
            }
        }
    }
}

void RequireRoundTrip(const platform::SimulatedProject& project) {
    platform::GuidGenerator guids(1);
    const std::string saved = platform::ProjectText(project);
    try {
        if (platform::ProjectText(platform::ProjectFromText(saved, guids)) == saved) {
            return;
        }
        std::fprintf(stderr, "the project a create left saves otherwise once loaded:\n%s",
                     saved.c_str());
    } catch (const std::runtime_error& error) {
        std::fprintf(stderr, "the project a create left does not load: %s\n%s", error.what(),
                     saved.c_str());
    }
    std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    fs::create_directories(DataFolder());
    // Object and skylight usages look their parts up in the library beside the add-on.
    fs::create_symlink(fs::path(BPM_SOURCE_DIR) / "data/sample" / brenk::kLibraryFileName,
                       DataFolder() / brenk::kLibraryFileName);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::string> files = bpm::fuzz::SplitFiles(data, size, 3);
    std::optional<brenk::CatalogueStartup> catalogue =
        bpm::fuzz::LoadCatalogue(std::move(files[0]), std::move(files[1]));
    if (!catalogue) {
        return 0;
    }
    const fs::path projectFile = bpm::fuzz::ScratchFolder() / "project.json";
    bpm::fuzz::WriteScratchFile(projectFile, files[2]);
    const bpm::testing::CapturedStream console(std::cout);
    std::optional<brenk::tools::SimulatedAddOnHost> host;
    try {
        host.emplace(DataFolder().string(), projectFile.string());
    } catch (const std::runtime_error&) {
        host.emplace(DataFolder().string(), std::nullopt);
    }
    brenk::ApplicationController controller(std::move(*catalogue));
    CreateEverything(controller);
    RequireRoundTrip(host->Host().Project());
    return 0;
}
