/*
 * Looks the host up anew on each call, so the answer depends on the HostScope active on the
 * calling thread, and NoHostError passes through to the caller instead of becoming an error code.
 */
#include "platform/host/FileSystem.hpp"

#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"

namespace IO::FileSystem {

GSErrCode GetSpecialLocation(std::int32_t number, Location* location) {
    return platform::CurrentHost().GetSpecialLocation(number, location);
}

}  // namespace IO::FileSystem
