#pragma once

#include <cstddef>

#include "platform/host/Host.hpp"

namespace brenk::bench {

// Fills a project through the host's create operation with `perKind` attributes of each of the
// four kinds (image fills, surface materials, building materials, one-skin composites), named
// "Benchmark <kind> <n>" so that no catalogue name collides with them. Throws
// std::runtime_error when the host refuses one.
void AddProjectAttributes(platform::Host& host, std::size_t perKind);

}  // namespace brenk::bench
