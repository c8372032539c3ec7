// The product-manager dialog's refills, timed as a user meets them, offscreen:
// - a warm product pick (icons cached) that refills both filter pop-ups and a variation list of
//   300 entries with icons, until the events are processed, beside the same work done directly
//   in Qt (a QListWidget and two QComboBoxes cleared and filled with the same texts and ready
//   QIcons), run after run in one process; goal: at most 1.5 times that floor, and one frame;
// - the same pick cold (each variation icon read and decoded), beside decoding the same files
//   with QImage alone;
// - building the dialog on the sample catalogue until it is filled;
// - in fresh processes, the peak memory of opening the shown dialog on the sample with twelve of
//   the icons it shows first made 7000 x 4500 PNGs, against opening it on the sample itself;
//   goal: at most 1.5 times.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QComboBox>
#include <QFont>
#include <QIcon>
#include <QImage>
#include <QListWidget>
#include <QString>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench/FreshRun.hpp"
#include "bench/OversizedIcons.hpp"
#include "bench/PickCatalogue.hpp"
#include "bench/RecordingReporter.hpp"
#include "catalogue/ProductFamily.hpp"
#include "controller/ApplicationController.hpp"
#include "platform/dg/Application.hpp"
#include "platform/dg/Automation.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/host/Location.hpp"
#include "platform/resources/ResourceModules.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "resources/CompiledResources.hpp"
#include "resources/ResourceIds.hpp"
#include "ui/MainDialog.hpp"

namespace {

using brenk::bench::FreshRun;
using brenk::bench::OversizedIcons;
using brenk::bench::PickCatalogue;
using brenk::bench::RecordingReporter;
using brenk::bench::Verdict;
namespace automation = DG::Automation;
namespace items = brenk::resources::main_dialog;

constexpr double kFloorRatioGoal = 1.5;
constexpr double kFrameSeconds = 0.016;
constexpr double kIconMemoryGoal = 1.5;

// A simulated ArchiCAD hosting the add-on in a catalogue folder, installed while it lives.
class AddOnHost {
public:
    explicit AddOnHost(const std::filesystem::path& folder)
        : resources(brenk::resources::CompiledImage()) {
        host.Environment().SetOwnLocation(IO::Location(folder / "BrenkProductManager.apx"));
        host.Environment().SetOwnResourceModule(resources.Id());
        scope.emplace(host);
    }

private:
    platform::SimulatedArchiCAD host;
    platform::resources::ScopedModule resources;
    std::optional<platform::HostScope> scope;
};

// Runs `body` inside the dialog's modal loop (shown, as the user sees it), then closes it.
void WhileShown(brenk::MainDialog& dialog, const std::function<void()>& body) {
    automation::SetModalHook([&body](DG::ModalDialog& shown) {
        body();
        shown.Abort();
    });
    dialog.Invoke();
    automation::SetModalHook({});
}

void WarmPickDialog(benchmark::State& state, const PickCatalogue& catalogue) {
    try {
        const AddOnHost host(catalogue.Folder());
        brenk::ApplicationController controller;
        brenk::MainDialog dialog(controller);
        WhileShown(dialog, [&] {
            // Both products once, so that every icon is in the cache.
            automation::Pick(dialog, items::ProductList, 2);
            automation::Pick(dialog, items::ProductList, 1);
            QApplication::processEvents();
            short next = 2;
            for (auto _ : state) {
                automation::Pick(dialog, items::ProductList, next);
                QApplication::processEvents();
                next = static_cast<short>(3 - next);
            }
        });
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

// The floor: the same widgets at the same places, filled directly.
void WarmPickQt(benchmark::State& state, const PickCatalogue& catalogue) {
    QWidget window;
    window.setGeometry(50, 50, 896, 631);
    QFont font = window.font();
    font.setPixelSize(11);
    window.setFont(font);
    auto* list = new QListWidget(&window);
    list->setGeometry(541, 155, 340, 285);
    list->setIconSize(QSize(95, 65));
    list->setUniformItemSizes(true);
    list->setFlow(QListView::LeftToRight);
    list->setWrapping(true);
    list->setResizeMode(QListView::Adjust);
    auto* layouts = new QComboBox(&window);
    layouts->setGeometry(623, 98, 258, 22);
    auto* colours = new QComboBox(&window);
    colours->setGeometry(623, 124, 258, 22);
    window.show();

    std::vector<std::vector<QIcon>> icons(2);
    std::vector<std::vector<QString>> texts(2);
    for (int p = 0; p < 2; ++p) {
        for (std::size_t v = 0; v < catalogue.Icons(p).size(); ++v) {
            icons[p].emplace_back(
                QPixmap::fromImage(QImage(QString::fromStdString(catalogue.Icons(p)[v].string()))));
            texts[p].push_back(QString::fromStdString(catalogue.Texts(p)[v]));
        }
    }
    const auto fill = [](QComboBox* popUp, const std::vector<std::string>& names) {
        popUp->clear();
        for (const std::string& name : names) {
            popUp->addItem(QString::fromStdString(name));
        }
    };
    QApplication::processEvents();
    int next = 1;
    for (auto _ : state) {
        fill(layouts, catalogue.LayoutTexts());
        fill(colours, catalogue.ColourTexts());
        list->clear();
        for (std::size_t v = 0; v < texts[next].size(); ++v) {
            list->addItem(new QListWidgetItem(icons[next][v], texts[next][v]));
        }
        QApplication::processEvents();
        next = 1 - next;
    }
}

void ColdPickDialog(benchmark::State& state, const PickCatalogue& catalogue) {
    try {
        const AddOnHost host(catalogue.Folder());
        for (auto _ : state) {
            state.PauseTiming();
            // A new dialog has an empty cache; it opens on the first product, whose icons are
            // not the second's. A new controller too, so that opening runs the cascade.
            std::optional<brenk::ApplicationController> controller(std::in_place);
            std::optional<brenk::MainDialog> dialog(std::in_place, *controller);
            QApplication::processEvents();
            state.ResumeTiming();
            automation::Pick(*dialog, items::ProductList, 2);
            QApplication::processEvents();
            state.PauseTiming();
            dialog.reset();
            controller.reset();
            state.ResumeTiming();
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

void DecodeQImage(benchmark::State& state, const PickCatalogue& catalogue) {
    for (auto _ : state) {
        for (const std::filesystem::path& file : catalogue.Icons(1)) {
            QImage image(QString::fromStdString(file.string()));
            benchmark::DoNotOptimize(image);
        }
    }
}

void OpenOnSample(benchmark::State& state) {
    try {
        const AddOnHost host(std::filesystem::path(BPM_SOURCE_DIR) / "data" / "sample");
        brenk::ApplicationController controller;
        for (auto _ : state) {
            state.PauseTiming();
            // Another category first, so that opening runs the whole cascade.
            controller.SelectCategory(1);
            state.ResumeTiming();
            std::optional<brenk::MainDialog> dialog(std::in_place, controller);
            QApplication::processEvents();
            state.PauseTiming();
            dialog.reset();
            state.ResumeTiming();
        }
    } catch (const std::exception& error) {
        state.SkipWithError(error.what());
    }
}

// The peak memory of opening the dialog, with the oversized icons and without.
void PrintIconMemory(const OversizedIcons& oversized) {
    constexpr int kRuns = 3;
    const std::filesystem::path sample = std::filesystem::path(BPM_SOURCE_DIR) / "data" / "sample";
    const auto plain = FreshRun::Measure({"open", sample.string()}, kRuns);
    const auto large = FreshRun::Measure({"open", oversized.Folder().string()}, kRuns);
    const double ratio = plain.peakBytes > 0 ? static_cast<double>(large.peakBytes) /
                                                   static_cast<double>(plain.peakBytes)
                                             : 0.0;
    std::printf(
        "Opening the shown dialog and picking each product of its family, in a fresh process "
        "(largest of %d runs; %d entries with an icon of their own of %d x %d pixels, %.0f KB):\n",
        kRuns, oversized.Shown(), OversizedIcons::Width, OversizedIcons::Height,
        static_cast<double>(oversized.FileBytes()) / 1e3);
    std::printf("  sample icons: peak %.1f MB, %.0f ms; oversized icons: peak %.1f MB, %.0f ms\n",
                static_cast<double>(plain.peakBytes) / 1e6, plain.seconds * 1e3,
                static_cast<double>(large.peakBytes) / 1e6, large.seconds * 1e3);
    std::printf("  ratio %.2f (goal at most %.1f: %s)\n", ratio, kIconMemoryGoal,
                Verdict(ratio > 0 && ratio <= kIconMemoryGoal));
}

void PrintGoals(const RecordingReporter& reporter) {
    const double dialog = reporter.Seconds("WarmPick/Dialog");
    const double floor = reporter.Seconds("WarmPick/QtFloor");
    const double ratio = floor > 0 ? dialog / floor : 0.0;
    std::printf("\nWarm product pick, %d variations with icons and both filters:\n",
                PickCatalogue::Variations);
    std::printf("  dialog %.2f ms, bare Qt %.2f ms: ratio %.2f (goal at most %.1f: %s)\n",
                dialog * 1e3, floor * 1e3, ratio, kFloorRatioGoal,
                Verdict(ratio > 0 && ratio <= kFloorRatioGoal));
    std::printf("  one frame: %.2f ms (goal under 16 ms: %s)\n", dialog * 1e3,
                Verdict(dialog > 0 && dialog < kFrameSeconds));
    const double cold = reporter.Seconds("ColdPick/Dialog");
    const double decode = reporter.Seconds("ColdPick/QImageDecode");
    std::printf(
        "Cold product pick: %.2f ms; decoding the same %d files with QImage: %.2f ms "
        "(ratio %.2f)\n",
        cold * 1e3, PickCatalogue::Variations, decode * 1e3, decode > 0 ? cold / decode : 0.0);
    std::printf("Opening the dialog on the sample until filled: %.2f ms\n",
                reporter.Seconds("Open/Sample") * 1e3);
}

}  // namespace

// The work of one fresh run (see FreshRun): with the dialog manager's application started,
// nothing, or the dialog opened and shown on a catalogue folder.
int FreshRunOf(const std::string& work, const char* folder) {
    DG::EnsureApplication();
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    if (work == "open" && folder != nullptr) {
        try {
            const AddOnHost host(folder);
            brenk::ApplicationController controller;
            brenk::MainDialog dialog(controller);
            // Every product of the family it opens on, so that each one's variations show.
            WhileShown(dialog, [&dialog, &controller] {
                QApplication::processEvents();
                const auto count = controller.GetProductFamily()->GetChildren().size();
                for (std::size_t entry = 1; entry <= count; ++entry) {
                    automation::Pick(dialog, items::ProductList, static_cast<short>(entry));
                    QApplication::processEvents();
                }
            });
        } catch (const std::exception& error) {
            std::fprintf(stderr, "%s\n", error.what());
            return 1;
        }
    } else if (work != "nothing") {
        return 1;
    }
    FreshRun::Print(std::chrono::duration<double>(Clock::now() - start).count());
    return 0;
}

int main(int argc, char** argv) {
    if (argc >= 3 && std::string(argv[1]) == FreshRun::kArgument) {
        return FreshRunOf(argv[2], argc >= 4 ? argv[3] : nullptr);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    DG::EnsureApplication();
    std::unique_ptr<PickCatalogue> catalogue;
    std::unique_ptr<OversizedIcons> oversized;
    try {
        catalogue = std::make_unique<PickCatalogue>();
        oversized = std::make_unique<OversizedIcons>();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Cannot write the benchmark catalogue: %s\n", error.what());
        return 1;
    }
    const PickCatalogue& pick = *catalogue;
    const auto timeOn = [&pick](const char* name,
                                void (*run)(benchmark::State&, const PickCatalogue&)) {
        benchmark::RegisterBenchmark(name, [&pick, run](benchmark::State& state) {
            run(state, pick);
        })->Unit(benchmark::kMillisecond);
    };
    // Side by side: the floor right after the dialog, run after run.
    timeOn("WarmPick/Dialog", WarmPickDialog);
    timeOn("WarmPick/QtFloor", WarmPickQt);
    timeOn("ColdPick/Dialog", ColdPickDialog);
    timeOn("ColdPick/QImageDecode", DecodeQImage);
    benchmark::RegisterBenchmark("Open/Sample", OpenOnSample)->Unit(benchmark::kMillisecond);
    return brenk::bench::RunBenchmarks([&oversized](const RecordingReporter& reporter) {
        PrintGoals(reporter);
        PrintIconMemory(*oversized);
    });
}
