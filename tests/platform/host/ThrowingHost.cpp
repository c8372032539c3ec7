/*
 * Raises the std::runtime_error behind ThrowingHost's operations, GetOwnLocation excepted.
 */
#include "tests/platform/host/ThrowingHost.hpp"

#include <stdexcept>

namespace bpm::testing {

void ThrowingHost::Throw() {
    throw std::runtime_error("the host fell over");
}

}  // namespace bpm::testing
