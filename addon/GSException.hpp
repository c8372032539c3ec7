#pragma once

#include <cstdint>

#include "ValkorException.hpp"

namespace valkor::ac::interop {

// A host call that failed where the add-on cannot go on; what() is "Error in GS call!" and the
// host's error code is kept for whoever wants to tell the calls apart.
class GSException : public ValkorException {
public:
    explicit GSException(std::int32_t errorCode)
        : ValkorException("Error in GS call!"), errorCode(errorCode) {}

    std::int32_t ErrorCode() const { return errorCode; }

private:
    std::int32_t errorCode;
};

}  // namespace valkor::ac::interop
