#pragma once

#include <CLI/CLI.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace brenk::tools {

// More threads than this only add start-up time: the checks run in batches far fewer.
inline constexpr unsigned kMaxJobs = 1024;

// The value of --jobs: a whole number from 1 to kMaxJobs, written in decimal digits alone.
std::optional<unsigned> ParseJobCount(std::string_view text);

// The message for a --jobs that ParseJobCount refuses.
std::string JobCountRule();

// "empty path for --NAME" for the first of the options that was given an empty text, in the
// order given; nothing when each was given a path or not given at all. An empty path would
// otherwise mean the working folder or, for --data, the bundled sample.
std::optional<std::string> EmptyPathRefusal(const std::vector<const CLI::Option*>& options);

}  // namespace brenk::tools
