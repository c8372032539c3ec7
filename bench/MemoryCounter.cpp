#include "MemoryCounter.hpp"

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

// The high-water mark of the run's own address space, which the run prints as its last act
// (a resource usage count of the child would include what the parent held when it forked).
std::size_t PeakOfRun(const std::vector<std::string>& arguments) {
    std::string command = Quoted(std::filesystem::read_symlink("/proc/self/exe").string()) + " " +
                          MemoryCounter::kMeasureArgument;
    for (const std::string& argument : arguments) {
        command += " " + Quoted(argument);
    }
    FILE* run = ::popen(command.c_str(), "r");
    if (run == nullptr) {
        return 0;
    }
    unsigned long long kilobytes = 0;
    const bool read = std::fscanf(run, "%llu", &kilobytes) == 1;
    const bool succeeded = ::pclose(run) == 0;
    return read && succeeded ? static_cast<std::size_t>(kilobytes) * 1024 : 0;
}

}  // namespace

std::size_t MemoryCounter::PeakOf(const std::vector<std::string>& arguments) {
    const std::size_t base = PeakOfRun({"nothing"});
    const std::size_t peak = PeakOfRun(arguments);
    return peak > base ? peak - base : 0;
}

void MemoryCounter::PrintOwnPeak() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0) {
            std::printf("%llu\n", std::stoull(line.substr(6)));
            return;
        }
    }
    std::printf("0\n");
}

}  // namespace brenk::bench
