#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bpm::testing {

struct ProgramResult {
    int exitCode = -1;  // -1 when the program did not exit by itself (a signal ended it)
    std::string out;
    std::string err;
};

// Where a program's standard output goes.
struct OutputTarget {
    enum class Kind {
        Collected,   // into ProgramResult::out
        File,        // into `file`, opened for writing as it is (/dev/full, a file on a full disk)
        ClosedPipe,  // a pipe whose reading end is closed before the program starts
    };
    Kind kind = Kind::Collected;
    std::filesystem::path file;
};

// Runs the program (a path; no search of PATH, no shell) with the arguments, each handed over as
// it is, and collects its exit code and both output streams. The program inherits the
// environment and standard input, and starts with SIGPIPE's default action. Throws
// std::runtime_error when it cannot be started.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments,
                         const OutputTarget& output = {});

}  // namespace bpm::testing
