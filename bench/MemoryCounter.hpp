#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace brenk::bench {

// Peak memory of a piece of work, measured in a fresh process so that neither the timed runs nor
// what they left on the heap distort it: this program is started again with `arguments`, does
// that one piece of work and exits, and its peak resident size, less that of a run that does
// nothing, is the work's peak.
class MemoryCounter {
public:
    // The argument that makes this program do nothing but the work named after it.
    static constexpr const char* kMeasureArgument = "--bpm-peak-of";

    // Bytes; 0 when the run could not be made.
    static std::size_t PeakOf(const std::vector<std::string>& arguments);

    // Ends a measured run: prints the process's peak resident size in kilobytes.
    static void PrintOwnPeak();
};

}  // namespace brenk::bench
