/*
 * Runs a program through the shell and gathers its results. popen offers a single stream, so
 * standard output comes through the pipe while standard error goes to a scratch file that is read
 * after the program has ended.
 */
#include "ProgramRun.hpp"

#include <sys/wait.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace brenk::testing {

namespace {

// Single quotes keep the shell from interpreting anything inside them. A quote in the text closes
// the string, adds an escaped quote and reopens it: it's becomes 'it'\''s'.
std::string Quoted(const std::string& text) {
    std::string quoted = "'";
    for (const char c : text) {
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    }
    return quoted + "'";
}

}  // namespace

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments) {
    const TempFolder scratch;
    const std::filesystem::path errFile = scratch.Path() / "stderr";
    std::string command = Quoted(program);
    for (const std::string& argument : arguments) {
        command += ' ';
        command += Quoted(argument);
    }
    command += " 2>";
    command += Quoted(errFile.string());

    ProgramResult result;
    FILE* run = ::popen(command.c_str(), "r");
    if (run == nullptr) {
        throw std::runtime_error("Cannot run " + program);
    }
    char buffer[65536];
    std::size_t read = 0;
    // Reads until the end of the stream, before pclose, so that a program with much output is not
    // blocked on a full pipe.
    while ((read = std::fread(buffer, 1, sizeof buffer, run)) > 0) {
        result.out.append(buffer, read);
    }
    const int status = ::pclose(run);
    // Only a normal exit has a code; otherwise the result is -1.
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    result.err = bpm::testing::ReadWholeFile(errFile);
    return result;
}

}  // namespace brenk::testing
