/*
 * Turns the outcome of a command into an exit status and its messages. StatusOfErrorText and
 * ProblemLines both disregard empty lines, so a text rated kClean also yields no problem lines.
 * RunGuarded wraps a whole command and reports exceptions on standard error.
 */
#include "tools/brenk_pm/CommandStatus.hpp"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <iostream>

#include "interop/GSException.hpp"
#include "platform/host/GSErrCode.hpp"
#include "support/EchoText.hpp"
#include "support/ErrorCodeText.hpp"
#include "support/LoadTrace.hpp"

namespace brenk::tools {

int StatusOfErrorText(const std::string& errorText) {
    return errorText.find_first_not_of('\n') == std::string::npos ? kClean : kProblems;
}

std::string ProblemLines(const std::string& errorText) {
    std::string lines;
    std::size_t start = 0;
    while (start < errorText.size()) {
        // Without a further line break find gives npos, which min cuts to the text's size, so an
        // unterminated last line still counts: "\na\n\nb" becomes "a\nb\n".
        const std::size_t end = std::min(errorText.find('\n', start), errorText.size());
        if (end > start) {
            lines.append(errorText, start, end - start).push_back('\n');
        }
        start = end + 1;
    }
    return lines;
}

std::string HostErrorText(std::int32_t code) {
    return valkor::ErrorCodeText(code) + " (" + platform::ErrorName(code) + ")";
}

int RunGuarded(const std::function<int()>& command) {
    // Stands outside the try block so that it exists before the command starts and can still be
    // read after a handler has run.
    const valkor::LoadTrace trace;
    try {
        return command();
    } catch (const valkor::ac::interop::GSException& error) {
        std::cerr << error.what() << "\n"
                  << "The host call "
                  << (error.Operation().empty() ? "(unnamed)" : error.Operation())
                  << " failed with " << HostErrorText(error.ErrorCode()) << "\n";
    } catch (const std::exception& error) {
        // The text may repeat a path or a name from the input.
        std::cerr << valkor::EscapeControls(error.what()) << "\n";
    } catch (...) {
        std::cerr << "Unknown error\n";
    }
    // Reached only after an exception, since a normal return leaves the function above.
    if (!trace.FailedFile().empty()) {
        const std::string& lines = trace.CollectedLines();
        std::cerr << "While reading " << trace.FailedFile() << ", the loaders had collected "
                  << (lines.empty() ? "no lines." : "these lines:") << "\n"
                  << lines;
    }
    return kFailed;
}

}  // namespace brenk::tools
