/*
 * Runs one validation from the request to the exit status: it fills in the options, validates the
 * catalogue, renders the report in the chosen format and prints it in one go.
 */
#include "tools/brenk_pm/validate/ValidateCommand.hpp"

#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "tools/brenk_pm/validate/ValidationOutput.hpp"

namespace brenk::validate {

namespace {

// An empty NO_COLOR counts as not set, while a TERM of "dumb" turns colour off even on a terminal.
bool ColourWanted() {
    const char* noColour = std::getenv("NO_COLOR");
    const char* terminal = std::getenv("TERM");
    return ::isatty(STDOUT_FILENO) == 1 && (noColour == nullptr || *noColour == '\0') &&
           !(terminal != nullptr && std::strcmp(terminal, "dumb") == 0);
}

}  // namespace

int RunValidate(const ValidateRequest& request) {
    // Checked first, so that a mistyped format fails before the long work.
    if (request.format != "text" && request.format != "json") {
        throw std::invalid_argument("Unknown format " + request.format + " (text or json)");
    }
    ValidationOptions options;
    options.dataFolder = request.dataFolder;
    const unsigned cores = std::thread::hardware_concurrency();
    // hardware_concurrency may return 0 when the number is unknown; one thread is used then.
    options.jobs = request.jobs > 0 ? request.jobs : (cores > 0 ? cores : 1);
    options.progressOnTerminal = true;
    const Validation validation = ValidateCatalogue(options);

    std::ostringstream out;
    if (request.format == "json") {
        // Bytes that are not valid UTF-8 are replaced, where the default handler would throw and
        // lose the report.
        out << ToJson(validation)
                   .dump(2, ' ', false, nlohmann::ordered_json::error_handler_t::replace)
            << '\n';
    } else {
        WriteText(out, validation, ColourWanted());
    }
    std::cout << out.str() << std::flush;
    return ExitStatusOf(validation, request.strict);
}

}  // namespace brenk::validate
