#pragma once

#include "platform/resources/ResourceModules.hpp"

namespace DG {

// The host's number of a resource module (see platform::resources::RegisterModule).
using ResourceModule = platform::resources::ModuleId;

// Entry indexes with a meaning of their own; entries themselves are numbered from 1.
inline constexpr short LastItem = -1;
inline constexpr short AllItems = 0;

// The most entries a pop-up or list view holds: an append beyond it adds nothing.
inline constexpr short MaxListEntries = 32767;

}  // namespace DG
