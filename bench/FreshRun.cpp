#include "bench/FreshRun.hpp"

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace brenk::bench {

namespace {

std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

std::size_t OwnPeakKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            return std::stoull(line.substr(6));
        }
    }
    return 0;
}

// The high-water mark of the run's own address space, which the run reports itself (a resource
// usage count of the child would include what this process held when it forked).
bool RunOnce(const std::vector<std::string>& arguments, double& seconds, std::size_t& peakBytes) {
    std::string command = Quoted(std::filesystem::read_symlink("/proc/self/exe").string()) + " " +
                          FreshRun::kArgument;
    for (const std::string& argument : arguments) {
        command += ' ';
        command += Quoted(argument);
    }
    FILE* run = ::popen(command.c_str(), "r");
    if (run == nullptr) {
        return false;
    }
    unsigned long long kilobytes = 0;
    const bool read = std::fscanf(run, "%lf %llu", &seconds, &kilobytes) == 2;
    const bool succeeded = ::pclose(run) == 0;
    peakBytes = static_cast<std::size_t>(kilobytes) * 1024;
    return read && succeeded;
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
    return {times[times.size() / 2], peak > base ? peak - base : 0};
}

void FreshRun::Print(double seconds) {
    std::printf("%.9f %zu\n", seconds, OwnPeakKilobytes());
}

}  // namespace brenk::bench
