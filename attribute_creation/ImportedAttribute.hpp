#pragma once

#include <cstdint>

#include "platform/host/Guid.hpp"

namespace valkor::ac::interop {

// What the project answered for one imported model attribute.
struct ImportedAttribute {
    // The project index as the host left it in the record's header; below 1 means none.
    std::int16_t index = 0;
    // The header's GUID, in the host's layout.
    API_Guid guid{};
};

}  // namespace valkor::ac::interop
