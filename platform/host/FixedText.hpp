#pragma once

#include <cstddef>
#include <span>

#include "platform/host/UniString.hpp"

namespace platform {

// Writes the text and a terminating 0 into a fixed-size field of UTF-16 units, the rest of the
// field zero. A text that does not fit with its terminator, or that holds a U+0000 (which would
// read back as its end), leaves the field unchanged and gives false.
bool CopyToFixedField(const GS::UniString& text, std::span<GS::UniChar> field);

// The text of a fixed-size field: the units up to the first 0 (or the whole field).
GS::UniString FixedFieldText(std::span<const GS::UniChar> field);

}  // namespace platform
