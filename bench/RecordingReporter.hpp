#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace brenk::bench {

// The console report, which also keeps per benchmark name the median of its repetitions when
// there is one, else the fastest run, so that a program can print its goals after the runs.
// Colours only when standard output is a terminal, so that logs stay plain text.
class RecordingReporter : public benchmark::ConsoleReporter {
public:
    RecordingReporter();

    void ReportRuns(const std::vector<Run>& runs) override;

    // Seconds per iteration; 0 for a name that did not run (or failed in every run).
    double Seconds(const std::string& name) const;
    // Whether any run reported an error (SkipWithError), so that a smoke run can fail on it.
    bool AnyFailed() const { return failed; }

private:
    std::map<std::string, double> medians;
    std::map<std::string, double> fastest;
    bool failed = false;
};

// "met" or "MISSED", for the goal lines.
const char* Verdict(bool met);

// Runs the registered benchmarks with a RecordingReporter, hands it to printGoals, shuts the
// library down and answers the program's exit status: 1 when a run failed, else 0.
int RunBenchmarks(const std::function<void(const RecordingReporter&)>& printGoals);

}  // namespace brenk::bench
