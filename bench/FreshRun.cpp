/*
 * Starts the running executable again as a child process, reads seconds and kilobytes from its
 * output, and reduces several such runs to a median time and a peak above that of an idle child.
 * Measure works in the parent and Print in the child, so the text Print writes and the pattern
 * RunOnce scans have to change together.
 */
#include "bench/FreshRun.hpp"

#include <algorithm>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <string>

#include "tests/common/ProgramRun.hpp"

namespace brenk::bench {

namespace {

std::size_t OwnPeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        // After the label come blanks, a number and a unit; stoull skips the blanks and stops at
        // the unit, so the result is in kilobytes.
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stoull(line.substr(6));
        }
    }
    return 0;
}

// The high-water mark of the run's own address space, which the run reports itself (a resource
// usage count of the child would include what this process held when it forked).
bool RunOnce(const std::vector<std::string>& arguments, double& seconds, std::size_t& peakBytes) {
    std::vector<std::string> words = {FreshRun::kArgument};
    words.insert(words.end(), arguments.begin(), arguments.end());
    bpm::testing::ProgramResult run;
    try {
        run = bpm::testing::RunProgram(std::filesystem::read_symlink("/proc/self/exe").string(),
                                       words);
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return false;
    }
    unsigned long long kilobytes = 0;
    const bool read = std::sscanf(run.out.c_str(), "%lf %llu", &seconds, &kilobytes) == 2;
    peakBytes = static_cast<std::size_t>(kilobytes) * 1024;
    if (run.exitCode != 0 || !read) {
        std::cerr << run.err;
        return false;
    }
    return true;
}

}  // namespace

FreshRun::Result FreshRun::Measure(const std::vector<std::string>& arguments, int runs) {
    double ignored = 0.0;
    std::size_t base = 0;
    if (!RunOnce({"nothing"}, ignored, base)) {
        return {};
    }
    std::vector<double> times;
    std::size_t peak = 0;
    for (int i = 0; i < runs; ++i) {
        double seconds = 0.0;
        std::size_t bytes = 0;
        if (!RunOnce(arguments, seconds, bytes)) {
            return {};
        }
        times.push_back(seconds);
        peak = std::max(peak, bytes);
    }
    std::sort(times.begin(), times.end());
    // Index size / 2 is the middle of an odd count (2 of 5) and the upper middle of an even one,
    // so runs must be at least 1. The comparison keeps the unsigned difference from wrapping when
    // the work peaks below the idle run.
    return {times[times.size() / 2], peak > base ? peak - base : 0};
}

void FreshRun::Print(double seconds) {
    std::printf("%.9f %zu\n", seconds, OwnPeakKilobytes());
}

}  // namespace brenk::bench
