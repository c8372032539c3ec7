/*
 * Stores times in seconds while passing the same runs on to the console report, then lets a
 * callback read them once the benchmarks are done. Names are the lookup keys, and a median takes
 * precedence over the fastest single run.
 */
#include "bench/RecordingReporter.hpp"

#include <unistd.h>

#include <algorithm>

namespace brenk::bench {

RecordingReporter::RecordingReporter()
    : ConsoleReporter(::isatty(STDOUT_FILENO) != 0 ? OO_ColorTabular : OO_Tabular) {}

void RecordingReporter::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        if (run.error_occurred) {
            failed = true;
            continue;
        }
        const std::string& name = run.run_name.function_name;
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name == "median") {
            // The adjusted time is in the run's own unit, so it is divided back to seconds: 12 ms
            // / 1000 = 0.012.
            medians[name] =
                run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        } else if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
            // The accumulated time is already in seconds and covers all iterations, so only the
            // division by their count is needed.
            const double seconds = run.real_accumulated_time / static_cast<double>(run.iterations);
            auto [entry, inserted] = fastest.emplace(name, seconds);
            if (!inserted) {
                entry->second = std::min(entry->second, seconds);
            }
        }
    }
    // Failed runs are left out of the maps but still reach the console here.
    ConsoleReporter::ReportRuns(runs);
}

double RecordingReporter::Seconds(const std::string& name) const {
    if (const auto median = medians.find(name); median != medians.end()) {
        return median->second;
    }
    const auto found = fastest.find(name);
    return found == fastest.end() ? 0.0 : found->second;
}

const char* Verdict(bool met) {
    return met ? "met" : "MISSED";
}

int RunBenchmarks(const std::function<void(const RecordingReporter&)>& printGoals) {
    RecordingReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    printGoals(reporter);
    benchmark::Shutdown();
    return reporter.AnyFailed() ? 1 : 0;
}

}  // namespace brenk::bench
