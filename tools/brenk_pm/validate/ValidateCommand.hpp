#pragma once

#include <functional>
#include <memory>
#include <string>

namespace brenk::validate {

// What `brenk-pm validate` is asked to do.
struct ValidateRequest {
    std::string dataFolder;
    std::string format = "text";  // text or json
    bool strict = false;          // warnings fail too
    unsigned jobs = 0;            // threads of the checks and the dry run; 0: AvailableCores()
    // Given to the validation: where the loaded catalogue goes instead of being freed.
    std::function<void(std::shared_ptr<const void>)> keepUntilExit;
};

// The cores the calling thread may run on: those of its CPU affinity, fewer when the control
// group's CPU quota allows fewer; at least 1.
unsigned AvailableCores();

// Validates the folder and prints the report to standard output, built completely before
// anything is written: text coloured when standard output is a terminal (and NO_COLOR is not
// set), or one JSON document. A progress bar goes to standard error during a long dry run when
// it is a terminal. Returns 0 without errors (warnings allowed unless strict), else 1. Throws
// what brenk-pm check throws when the catalogue cannot be loaded, std::invalid_argument for an
// unknown format.
int RunValidate(const ValidateRequest& request);

}  // namespace brenk::validate
