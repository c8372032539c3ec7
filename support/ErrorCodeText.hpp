#pragma once

#include <cstdint>
#include <string>

namespace valkor {

// "error code 0x8106012D": a host's 32-bit error code as every message of the add-on and its
// tools writes it, in eight upper-case hexadecimal digits.
std::string ErrorCodeText(std::int32_t code);

}  // namespace valkor
