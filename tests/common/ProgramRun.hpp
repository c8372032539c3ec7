#pragma once

#include <string>
#include <vector>

namespace bpm::testing {

struct ProgramResult {
    int exitCode = -1;  // -1 when the program did not exit by itself (a signal ended it)
    std::string out;
    std::string err;
};

// Runs the program (a path; no search of PATH, no shell) with the arguments, each handed over as
// it is, and collects its exit code and both output streams. The program inherits the
// environment and standard input. Throws std::runtime_error when it cannot be started.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

}  // namespace bpm::testing
