#pragma once

#include <CLI/CLI.hpp>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace brenk::tools {

// More threads than this only add start-up time: the checks run in batches far fewer.
inline constexpr unsigned kMaxJobs = 1024;

// The value of --jobs: a whole number from 1 to kMaxJobs, written in decimal digits alone.
std::optional<unsigned> ParseJobCount(std::string_view text);

// The message for a --jobs that ParseJobCount refuses.
std::string JobCountRule();

// "empty path for --NAME" for the first of the named options of the parsed subcommand that was
// given an empty text, in the order named; nothing when each was given a path, not given, or is
// not an option of that subcommand. An empty path would otherwise mean the working folder or,
// for --data, the bundled sample.
std::optional<std::string> EmptyPathRefusal(const CLI::App& app,
                                            std::initializer_list<const char*> names);

// Declares --data, the catalogue folder, on `command`, into `dataFolder`.
void AddDataOption(CLI::App* command, std::string& dataFolder);

// Parses the command line into `app`'s options. Answers the exit status when that ends the run:
// the help or the version printed (0), or the command line refused with its message on standard
// error (kFailed), an empty path to any option that takes one included. Nothing when the command
// is to run.
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv);

}  // namespace brenk::tools
