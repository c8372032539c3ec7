/*
 * Turns each error into its final text as it is reported, so the list holds plain strings and no
 * source locations.
 */
#include "tools/resource_compiler/Diagnostics.hpp"

namespace brenk::rc {

std::string Describe(const SourceLocation& location) {
    return location.file + ":" + std::to_string(location.line);
}

void Diagnostics::Error(const SourceLocation& location, const std::string& message) {
    errors.push_back(Describe(location) + ": " + message);
}

void Diagnostics::Error(const std::string& message) {
    errors.push_back(message);
}

}  // namespace brenk::rc
