#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brenk::bench {

// Time and peak memory of a piece of work in a fresh process: this program is started again
// with `arguments`, does that one piece of work, prints how long it took and the process's peak
// resident size, and exits. Every such run starts from the same state whatever ran before, which
// the timed loops of one process cannot promise (the allocator keeps or returns memory
// depending on the sizes seen so far).
class FreshRun {
public:
    // The argument that makes this program do nothing but the work named after it.
    static constexpr const char* kArgument = "--bpm-fresh-run";

    struct Result {
        double seconds = 0.0;
        std::size_t peakBytes = 0;  // above a run that does nothing
    };

    // The median time of `runs` runs and their largest peak; zeros when a run failed.
    static Result Measure(const std::vector<std::string>& arguments, int runs);

    // Ends a run: prints the work's time and the process's peak resident size.
    static void Print(double seconds);
};

}  // namespace brenk::bench
