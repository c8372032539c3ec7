#pragma once

#include <array>
#include <cstdint>

#include "attributes/Attribute.hpp"

namespace valkor::ac {

// The fill's bit pattern, byte 0 first.
using FillPattern = std::array<std::uint8_t, 8>;

// Common part of the three fill kinds (public data members, see Attribute).
class FillAttribute : public Attribute {
public:
    std::ostream& Print(std::ostream& stream) const override;

    FillPattern pattern{};
    // Bit set: 1 scaled fill, 2 section fill, 4 drawing fill, 8 surface fill.
    std::int32_t flags = 0;
    double spacingX = 0.0;
    double spacingY = 0.0;
    double angle = 0.0;

protected:
    FillAttribute() = default;
};

}  // namespace valkor::ac
