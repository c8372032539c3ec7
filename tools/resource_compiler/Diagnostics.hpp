#pragma once

#include <string>
#include <vector>

#include "tools/resource_compiler/ResourceSet.hpp"

namespace brenk::rc {

// Collects the errors of one compilation, each as "file:line: message", in the order found, so
// that one run reports every fault of the sources rather than only the first.
class Diagnostics {
public:
    void Error(const SourceLocation& location, const std::string& message);
    // An error that belongs to no line (a missing input file).
    void Error(const std::string& message);

    bool HasErrors() const { return !errors.empty(); }
    const std::vector<std::string>& Errors() const { return errors; }

private:
    std::vector<std::string> errors;
};

}  // namespace brenk::rc
