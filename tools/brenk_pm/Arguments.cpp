/*
 * Checks the command line before a command runs. ParseCommandLine lets CLI11 parse first and only
 * then calls EmptyPathRefusal, which needs to know which subcommand was parsed. Either step can
 * end the run with an exit status, while an empty optional means carry on. ParseJobCount and
 * JobCountRule take their upper limit from the same constant, so the check and its message agree.
 */
#include "tools/brenk_pm/Arguments.hpp"

#include <algorithm>
#include <charconv>
#include <iostream>
#include <string>
#include <system_error>
#include <vector>

#include "tools/brenk_pm/CommandStatus.hpp"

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
    // Zero, 1025 and a number too large for unsigned all end here, the last through the error
    // code; "007" passes as 7.
    if (error != std::errc() || stop != end || value < 1 || value > kMaxJobs) {
        return std::nullopt;
    }
    return value;
}

std::string JobCountRule() {
    return "--jobs takes a whole number from 1 to " + std::to_string(kMaxJobs);
}

std::optional<std::string> EmptyPathRefusal(const CLI::App& app,
                                            std::initializer_list<const char*> names) {
    for (const CLI::App* command : app.get_subcommands()) {
        for (const char* name : names) {
            const CLI::Option* option = command->get_option_no_throw(name);
            if (option == nullptr) {
                continue;
            }
            // An option that was not given has no results, so only a text given as empty matches.
            const std::vector<std::string>& given = option->results();
            if (std::find(given.begin(), given.end(), std::string()) != given.end()) {
                return "empty path for " + std::string(name);
            }
        }
    }
    return std::nullopt;
}

void AddDataOption(CLI::App* command, std::string& dataFolder) {
    command->add_option("--data", dataFolder,
                        "Folder holding brenk_attributes.xml and "
                        "Brenk_product_DB_Current.xml (default: the bundled sample)");
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv) {
    try {
        // CLI::Success derives from CLI::ParseError, so its handler has to come first, or a
        // request for help would end as kFailed.
        app.parse(argc, argv);
    } catch (const CLI::Success& success) {
        return app.exit(success);
    } catch (const CLI::ParseError& error) {
        // Called for the message it prints; CLI11's own exit code is dropped in favour of kFailed.
        app.exit(error);
        return kFailed;
    }
    if (const std::optional<std::string> refusal =
            EmptyPathRefusal(app, {"--data", "--project", "--save", "--screenshot", "--out"})) {
        std::cerr << *refusal << std::endl;
        return kFailed;
    }
    return std::nullopt;
}

}  // namespace brenk::tools
