#pragma once

#include <stdexcept>
#include <string>

namespace valkor {

// Every failure of the system's own making derives from this, so that one handler in the run
// sequence can catch them all. The message is kept unchanged.
class ValkorException : public std::runtime_error {
public:
    explicit ValkorException(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace valkor
