#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tests/common/TempFolder.hpp"

namespace bpm::testing {

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program with arguments (each passed as one word) and collects its exit code and both
// output streams.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

using TempFolder = TempFolder;

}  // namespace bpm::testing
