#pragma once

#include <cstdint>

#include "platform/host/GSErrCode.hpp"
#include "platform/host/Location.hpp"

namespace IO::FileSystem {

// One of the host's special folders by number, asked from the installed host
// (platform::CurrentHost, which throws platform::NoHostError when none is installed).
GSErrCode GetSpecialLocation(std::int32_t number, Location* location);

}  // namespace IO::FileSystem
