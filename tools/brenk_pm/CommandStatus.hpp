#pragma once

#include <functional>
#include <string>

namespace brenk::tools {

// Exit statuses shared by the commands.
inline constexpr int kClean = 0;     // the error text holds line breaks only
inline constexpr int kProblems = 1;  // at least one problem line
inline constexpr int kFailed = 2;    // loading or the command ended with an exception

// kClean when the text holds nothing but line breaks, else kProblems.
int StatusOfErrorText(const std::string& errorText);

// The error text without the empty lines the start-up leaves between its steps, for a command
// that prints its problems beside its own output.
std::string ProblemLines(const std::string& errorText);

// Runs `command` and turns any exception into kFailed, with its what() text and one line break
// on standard error and nothing on standard output; a catalogue fault must never crash the tool.
// After the text come, on standard error: for a failed host call (GSException), one line naming
// the operation and the error code; for a data file whose reading threw, one line naming the file
// and the lines the loaders had collected until then (such as "Xml parse error: ...").
int RunGuarded(const std::function<int()>& command);

}  // namespace brenk::tools
