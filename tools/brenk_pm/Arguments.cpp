#include "tools/brenk_pm/Arguments.hpp"

#include <algorithm>
#include <charconv>
#include <system_error>

namespace brenk::tools {

std::optional<unsigned> ParseJobCount(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    // from_chars alone would take a sign; only digits are a count.
    if (text.empty() ||
        !std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        return std::nullopt;
    }
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value < 1 || value > kMaxJobs) {
        return std::nullopt;
    }
    return value;
}

std::string JobCountRule() {
    return "--jobs takes a whole number from 1 to " + std::to_string(kMaxJobs);
}

std::optional<std::string> EmptyPathRefusal(const std::vector<const CLI::Option*>& options) {
    for (const CLI::Option* option : options) {
        if (option == nullptr || option->count() == 0) {
            continue;
        }
        const std::vector<std::string>& given = option->results();
        if (std::any_of(given.begin(), given.end(),
                        [](const std::string& path) { return path.empty(); })) {
            return "empty path for " + option->get_name();
        }
    }
    return std::nullopt;
}

}  // namespace brenk::tools
