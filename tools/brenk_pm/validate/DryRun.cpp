#include "tools/brenk_pm/validate/DryRun.hpp"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <exception>
#include <filesystem>
#include <iterator>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "catalogue/SymbolChoices.hpp"
#include "catalogue/ToolNeeds.hpp"
#include "catalogue/VariationUsage.hpp"
#include "controller/CreateSelection.hpp"
#include "element_defaults/ApplyVariationUsage.hpp"
#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "support/CreateProblem.hpp"
#include "support/TextConversion.hpp"
#include "tools/brenk_pm/validate/LibraryParts.hpp"
#include "tools/brenk_pm/validate/Progress.hpp"

namespace brenk::validate {

namespace {

// Variations a worker takes at a time.
constexpr std::size_t kBatch = 16;

// A choice as a message says it.
const char* WordsOf(SymbolChoice choice) {
    switch (choice) {
        case SymbolChoice::Vector:
            return "the vector 2D symbol";
        case SymbolChoice::Bitmap:
            return "the bitmap 2D symbol";
        case SymbolChoice::Empty:
            return "the empty 2D symbol";
        case SymbolChoice::None:
            break;
    }
    return "no 2D symbol to choose";
}

platform::ElementType ToolOf(int usage) {
    using platform::ElementType;
    static constexpr ElementType kTools[] = {
        ElementType::Wall, ElementType::Slab,   ElementType::Roof,    ElementType::Fill,
        ElementType::Mesh, ElementType::Object, ElementType::Skylight};
    // Keeps the index inside the table: -1 would read as Wall and 9 as Skylight.
    return kTools[std::clamp(usage, 0, 6)];
}

struct Finding {
    std::size_t variation;
    int usage;
    std::size_t choice;
    SymbolChoice symbol;
    std::string text;
};

// The findings of one selection's create, taken from what the host logged and kept.
void ReadHost(const platform::SimulatedArchiCAD& host, bool toolExpected, int usage,
              std::vector<std::string>& texts) {
    for (const platform::HostCall& call : host.Log().Calls()) {
        const bool lookUp = call.operation == platform::HostOperation::SearchAttribute ||
                            call.operation == platform::HostOperation::SearchLibraryPart;
        if (call.result == NoError || (lookUp && call.result == platform::ErrNotFound)) {
            continue;
        }
        if (call.operation == platform::HostOperation::CreateAttribute &&
            call.result == platform::ErrAttributeExists) {
            texts.push_back("two attributes of the create have one kind and name (" +
                            call.arguments.Text() + "): the second overwrote the first");
            continue;
        }
        texts.push_back("the host refused " + call.ToString());
    }
    if (toolExpected && host.Project().toolbox != ToolOf(usage)) {
        texts.push_back("the " + std::string(VariationUsageToken(usage)) +
                        " tool's defaults were not set");
    }
}

void EmptyStream(std::ostringstream& stream) {
    stream.str(std::string());
    stream.clear();
}

// A report line as findings, one per line of its text (a name may hold a line break).
void SayLines(const std::string& text, std::vector<std::string>& texts) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) {
            texts.push_back("the report says: " + line);
        }
    }
}

class Worker {
public:
    explicit Worker(const Catalogue& catalogue)
        : catalogue(catalogue),
          attributes(catalogue.Startup().attributes),
          library(std::filesystem::path(catalogue.Folder()) / kLibraryFileName),
          hasLibrary(std::filesystem::exists(library)) {}

    void Variation(std::size_t index) {
        const ProductVariation& variation = *catalogue.Startup().productDB.GetVariations()[index];
        const std::vector<SymbolChoice> choices = OfferedSymbolChoices(variation);
        for (const auto& usage : variation.usages) {
            for (std::size_t c = 0; c < choices.size(); ++c) {
                for (std::string& text : Create(variation, *usage, choices[c])) {
                    findings.push_back({index, usage->GetIndex(), c, choices[c], std::move(text)});
                }
                ++selections;
            }
        }
    }

    std::vector<Finding> findings;
    std::size_t selections = 0;

private:
    std::vector<std::string> Create(const ProductVariation& variation, const VariationUsage& usage,
                                    SymbolChoice choice) {
        std::vector<std::string> texts;
        const int mode = Symbol2DMode(variation, FlagsOf(choice));
        const int kind = usage.GetIndex();
        try {
            // One host per worker, as new for every create.
            host.Reset();
            const platform::HostScope scope(host);
            if ((kind == usage_kind::Object || kind == usage_kind::Skylight) && hasLibrary) {
                host.AddLibrary(IO::Location(library));
            }
            // Read through the records alone; kept from create to create, as a stream's making
            // writes the process's one locale count. Names the attribute file lacks are check
            // lines already.
            EmptyStream(report);
            EmptyStream(missingNames);
            ApplyVariationUsage applier(&attributes);
            valkor::CreateProblemList problems;
            CreateSelection(variation, usage, mode, attributes, missingNames, applier, report,
                            &problems);
            for (const valkor::CreateProblem& problem : problems.All()) {
                // The host's log speaks for the attributes and the tool calls it refused.
                if (problem.kind != valkor::CreateProblemKind::HostRefusedAttribute &&
                    problem.kind != valkor::CreateProblemKind::HostRefusedToolCall) {
                    SayLines(problem.line, texts);
                }
            }
            // A tool that by design has nothing to set (a fill without a 2D symbol) stays unset.
            ReadHost(host, !applier.LastPlan().Lacks(ToolShortfall::NoSymbolChosen), kind, texts);
        } catch (const std::exception& error) {
            texts.push_back(std::string("creating it threw: ") + error.what());
        } catch (...) {
            texts.push_back("creating it threw an unknown exception");
        }
        return texts;
    }

    const Catalogue& catalogue;
    // Shared by every worker and only read: a create keeps what it writes in its own host and
    // import.
    const valkor::ac::AttributeDatabase& attributes;
    std::filesystem::path library;
    bool hasLibrary;
    platform::SimulatedArchiCAD host;
    std::ostringstream report;
    std::ostringstream missingNames;
};

// Each distinct finding once, at its first selection in catalogue order.
void Report(const Catalogue& catalogue, std::vector<Finding> findings, ProblemList& problems) {
    std::stable_sort(findings.begin(), findings.end(), [](const Finding& a, const Finding& b) {
        return std::tie(a.variation, a.usage, a.choice) < std::tie(b.variation, b.usage, b.choice);
    });
    // Per text: its first finding, the selections that showed it, and the last of them (one
    // create may say the same thing twice).
    struct Seen {
        const Finding* first;
        std::size_t selections;
        const Finding* last;
    };
    const auto sameSelection = [](const Finding& a, const Finding& b) {
        return a.variation == b.variation && a.usage == b.usage && a.choice == b.choice;
    };
    std::map<std::string, Seen> distinct;
    std::vector<const Finding*> order;
    for (const Finding& finding : findings) {
        auto [entry, added] = distinct.try_emplace(finding.text, Seen{&finding, 0, nullptr});
        if (added) {
            order.push_back(&finding);
        }
        Seen& seen = entry->second;
        if (seen.last == nullptr || !sameSelection(*seen.last, finding)) {
            ++seen.selections;
        }
        seen.last = &finding;
    }
    const auto& variations = catalogue.Startup().productDB.GetVariations();
    for (const Finding* finding : order) {
        const std::size_t times = distinct.at(finding->text).selections;
        const std::string id = valkor::ToUtf8(variations[finding->variation]->id);
        const std::string usage(VariationUsageToken(finding->usage));
        std::string message = finding->text + " (creating " + id + " as " + usage + " with " +
                              WordsOf(finding->symbol);
        if (times > 1) {
            message += "; " + std::to_string(times - 1) + " more selections show it";
        }
        problems.Error(ProblemKind::DryRun, catalogue.VariationPlace(finding->variation),
                       message + ")", {id, usage, std::string(SymbolChoiceName(finding->symbol))});
    }
}

}  // namespace

DryRunSummary RunDryRun(const Catalogue& catalogue, const DryRunOptions& options,
                        ProblemList& problems) {
    const std::size_t count = catalogue.Startup().productDB.GetVariations().size();
    // Each worker creates into hosts of its own, installed on its own thread; what the hosts
    // share process-wide (handles, live counts) is safe for threads, and the loaded model the
    // workers share is only read.
    const std::size_t jobs = options.jobs;
    const std::size_t workers =
        std::max<std::size_t>(1, std::min<std::size_t>(jobs, (count + kBatch - 1) / kBatch));
    std::vector<Worker> work;
    work.reserve(workers);
    for (std::size_t i = 0; i < workers; ++i) {
        work.emplace_back(catalogue);
    }
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> done{0};
    std::atomic<std::size_t> finished{0};
    std::exception_ptr failure;
    std::mutex failureLock;
    const auto run = [&](Worker& worker, ProgressBar* bar) {
        try {
            for (std::size_t first = next.fetch_add(kBatch); first < count;
                 first = next.fetch_add(kBatch)) {
                const std::size_t last = std::min(count, first + kBatch);
                for (std::size_t i = first; i < last; ++i) {
                    worker.Variation(i);
                }
                done += last - first;
                if (bar != nullptr) {
                    bar->Show(done.load());
                }
            }
        } catch (...) {
            // Only running out of memory gets here; the others stop at their next batch.
            const std::lock_guard<std::mutex> lock(failureLock);
            if (!failure) {
                failure = std::current_exception();
            }
            next = count;
        }
        ++finished;
    };

    ProgressBar bar(stderr, "dry run", count, options.progressOnTerminal && ProgressWanted(count));
    if (workers == 1) {
        run(work.front(), &bar);
    } else {
        std::vector<std::thread> threads;
        threads.reserve(workers);
        try {
            for (Worker& worker : work) {
                threads.emplace_back(run, std::ref(worker), nullptr);
            }
        } catch (...) {
            next = count;
            for (std::thread& thread : threads) {
                thread.join();
            }
            throw;
        }
        while (finished.load() < threads.size()) {
            bar.Show(done.load());
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        for (std::thread& thread : threads) {
            thread.join();
        }
    }
    bar.Finish();
    if (failure) {
        std::rethrow_exception(failure);
    }

    DryRunSummary summary{count, 0};
    std::vector<Finding> findings;
    for (Worker& worker : work) {
        summary.selections += worker.selections;
        std::move(worker.findings.begin(), worker.findings.end(), std::back_inserter(findings));
    }
    Report(catalogue, std::move(findings), problems);
    return summary;
}

}  // namespace brenk::validate
