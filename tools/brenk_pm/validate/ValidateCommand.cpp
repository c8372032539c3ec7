/*
 * Runs the validate command: RunValidate turns the request into options, has the catalogue
 * validated, formats the result in memory, prints it and takes the exit status from the same
 * result. When the request names no thread count, AvailableCores picks one from the CPU affinity,
 * lowered by what QuotaCores reads.
 */
#include "tools/brenk_pm/validate/ValidateCommand.hpp"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "tools/brenk_pm/validate/ValidationOutput.hpp"

namespace brenk::validate {

namespace {

bool ColourWanted() {
    // An empty NO_COLOR counts as unset, and a missing TERM does not rule colour out; only "dumb"
    // does.
    const char* noColour = std::getenv("NO_COLOR");
    const char* terminal = std::getenv("TERM");
    return ::isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || *noColour == '\0') &&
           !(terminal != nullptr && std::strcmp(terminal, "dumb") == 0);
}

// The cores the control group's quota pays for (cgroup v2 "cpu.max": "QUOTA PERIOD", or "max"
// for none); 0 when there is no quota or it cannot be read.
unsigned QuotaCores() {
    std::ifstream membership("/proc/self/cgroup");
    std::string line;
    while (std::getline(membership, line)) {
        if (line.rfind("0::", 0) != 0) {
            continue;
        }
        // Dropping "0::" leaves the group's path with its leading slash, so "0::/a/b" leads to
        // /sys/fs/cgroup/a/b/cpu.max.
        std::ifstream limit("/sys/fs/cgroup" + line.substr(3) + "/cpu.max");
        std::string quota;
        double period = 0;
        if (!(limit >> quota >> period) || quota == "max" || period <= 0) {
            return 0;
        }
        // Rounded up: "150000 100000" gives 2 cores, "50000 100000" gives 1. The cap below keeps
        // the cast within unsigned.
        const double cores = std::ceil(std::strtod(quota.c_str(), nullptr) / period);
        return cores >= 1 ? static_cast<unsigned>(std::min(cores, 1e6)) : 1;
    }
    return 0;
}

}  // namespace

unsigned AvailableCores() {
    unsigned cores = 0;
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (::sched_getaffinity(0, sizeof allowed, &allowed) == 0) {
        cores = static_cast<unsigned>(CPU_COUNT(&allowed));
    }
    if (cores == 0) {
        // This may itself return 0; then the quota alone counts, or the final max gives 1.
        cores = std::thread::hardware_concurrency();
    }
    if (const unsigned quota = QuotaCores(); quota > 0) {
        cores = cores > 0 ? std::min(cores, quota) : quota;
    }
    return std::max(1U, cores);
}

int RunValidate(const ValidateRequest& request) {
    // Tested before the load, so an unknown format fails before any work is done.
    if (request.format != "text" && request.format != "json") {
        throw std::invalid_argument("Unknown format " + request.format + " (text or json)");
    }
    ValidationOptions options;
    options.dataFolder = request.dataFolder;
    options.jobs = request.jobs > 0 ? request.jobs : AvailableCores();
    options.progressOnTerminal = true;
    options.keepUntilExit = request.keepUntilExit;
    const Validation validation = ValidateCatalogue(options);

    std::ostringstream out;
    if (request.format == "json") {
        // Bytes that are not valid UTF-8 become the replacement character; the default handler
        // would make dump throw.
        out << ToJson(validation)
                   .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
            << '\n';
    } else {
        WriteText(out, validation, ColourWanted());
    }
    std::cout << out.str() << std::flush;
    return ExitStatusOf(validation, request.strict);
}

}  // namespace brenk::validate
