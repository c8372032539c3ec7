#pragma once

#include <cstdint>
#include <string>

#include "platform/dg/Types.hpp"

namespace valkor::ac::dgx {

// The add-on's own resource module, as the installed host names it. Throws
// platform::NoHostError when no host is installed.
DG::ResourceModule OwnResourceModule();

// Item `item` (from 1) of string resource `resource` of the add-on's own module, as UTF-16; empty
// when the host has no such text. Throws platform::NoHostError when no host is installed.
std::wstring OwnResourceText(std::int32_t resource, std::int32_t item);

}  // namespace valkor::ac::dgx
