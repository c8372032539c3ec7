#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "support/ValkorException.hpp"

namespace valkor::ac::interop {

// A host call that failed where the add-on cannot go on; what() is "Error in GS call!" and the
// host's error code and the operation's name (empty when not given) are kept for whoever wants to
// tell the calls apart.
class GSException : public ValkorException {
public:
    explicit GSException(std::int32_t errorCode, std::string operation = {})
        : ValkorException("Error in GS call!"),
          errorCode(errorCode),
          operation(std::move(operation)) {}

    std::int32_t ErrorCode() const { return errorCode; }
    const std::string& Operation() const { return operation; }

private:
    std::int32_t errorCode;
    std::string operation;
};

}  // namespace valkor::ac::interop
