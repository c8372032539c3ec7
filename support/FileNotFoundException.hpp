#pragma once

#include <string>

#include "support/ValkorException.hpp"

namespace valkor {

// Thrown when a data file does not open. what() is "File not found: " followed directly by the
// path that was tried, with nothing after it.
class FileNotFoundException : public ValkorException {
public:
    explicit FileNotFoundException(const std::string& path)
        : ValkorException("File not found: " + path) {}
};

}  // namespace valkor
