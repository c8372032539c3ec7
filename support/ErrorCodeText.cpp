/*
 * Formats the code's unsigned bit pattern, zero-padded to eight digits, so -1 gives "error code
 * 0xFFFFFFFF".
 */
#include "support/ErrorCodeText.hpp"

#include <iomanip>
#include <sstream>

namespace valkor {

std::string ErrorCodeText(std::int32_t code) {
    std::ostringstream text;
    text << "error code 0x" << std::hex << std::uppercase << std::setw(8) << std::setfill('0')
         << static_cast<std::uint32_t>(code);
    return text.str();
}

}  // namespace valkor
