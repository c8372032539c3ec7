/*
 * Runs the load on a worker and replays its outcome on the thread that calls Take. Results cross
 * over in plain members without a lock, so they may be read only after the join; `abandoned` is
 * atomic because both threads use it while running.
 */
#include "controller/ProductDBLoad.hpp"

#include <system_error>
#include <utility>

#include "catalogue/ProductDBLoader.hpp"
#include "support/LoadTrace.hpp"
#include "support/ParsedXmlFile.hpp"

namespace brenk {

ProductDBLoad::ProductDBLoad(std::string path) : path(std::move(path)) {
    try {
        worker = std::thread([this] { Load(); });
    } catch (const std::system_error&) {
        // Out of threads: Take loads it instead, later but the same.
    }
}

ProductDBLoad::~ProductDBLoad() {
    abandoned = true;
    if (worker.joinable()) {
        worker.join();
    }
}

void ProductDBLoad::Load() noexcept {
    try {
        const valkor::LoadTrace trace;
        try {
            const valkor::ParsedXmlFile file(path);
            // Checked between parsing and building, so an abandoned load still finishes its parse.
            if (!abandoned) {
                database.emplace(LoadProductDB(file));
            }
        } catch (...) {
            // Caught inside the trace's lifetime, so that a failed load's trace can still be
            // copied out below.
            failure = std::current_exception();
        }
        tracedLines = trace.CollectedLines();
        tracedFailedFile = trace.FailedFile();
    } catch (...) {
        failure = std::current_exception();
    }
}

ProductDB ProductDBLoad::Take() {
    if (!worker.joinable()) {
        return LoadProductDB(path);
    }
    worker.join();
    if (tracedFailedFile.empty()) {
        valkor::LoadTrace::RecordLoad(tracedLines);
    } else {
        valkor::LoadTrace::RecordFailure(tracedFailedFile, tracedLines);
    }
    // Rethrown after the trace is replayed, so the caller's trace also learns of a failed load.
    if (failure) {
        std::rethrow_exception(failure);
    }
    return std::move(*database);
}

}  // namespace brenk
