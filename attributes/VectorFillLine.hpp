#pragma once

#include <glm/vec2.hpp>
#include <vector>

namespace valkor::ac {

// One hatch line family of a vector fill.
struct VectorFillLine {
    double frequency = 0.0;
    double angle = 0.0;
    double offsetLine = 0.0;
    glm::dvec2 offset{0.0, 0.0};
    // Normally as many gaps as dashes, the i-th gap following the i-th dash.
    std::vector<double> dashes;
    std::vector<double> gaps;

    friend bool operator==(const VectorFillLine&, const VectorFillLine&) = default;
};

}  // namespace valkor::ac
