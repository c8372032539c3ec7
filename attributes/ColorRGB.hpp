#pragma once

namespace valkor::ac {

// A colour with components normally from 0 to 1 (the loader does not clamp them).
struct ColorRGB {
    double red = 0.0;
    double green = 0.0;
    double blue = 0.0;

    friend bool operator==(const ColorRGB&, const ColorRGB&) = default;
};

}  // namespace valkor::ac
