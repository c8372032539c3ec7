/*
 * Passes the request to the installed host; without one, CurrentHost throws NoHostError.
 */
#include "FileSystem.hpp"

#include "Host.hpp"

namespace IO::FileSystem {

GSErrCode GetSpecialLocation(std::int32_t number, Location* location) {
    return platform::CurrentHost().GetSpecialLocation(number, location);
}

}  // namespace IO::FileSystem
