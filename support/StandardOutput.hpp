#pragma once

#include <ostream>
#include <string>

namespace valkor {

// Makes std::cout write to standard output through a buffer of its own that keeps the reason of
// the first write that failed, and makes a write to a closed pipe fail with EPIPE instead of
// ending the process with SIGPIPE, so that a program can report the lost output and its exit
// status can say so. Call at the start of main(), before any thread starts and before anything
// is written to std::cout. On a terminal every output is flushed at once.
void GuardStandardOutput();

// Flushes std::cout and answers `status`, or 2 when anything written to it did not arrive (a full
// disk, /dev/full, a closed pipe): then `err` gets one line, "PROGRAM: standard output could not
// be written (REASON)".
int FinishStandardOutput(int status, const std::string& program, std::ostream& err);

}  // namespace valkor
