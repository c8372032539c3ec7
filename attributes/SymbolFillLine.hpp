#pragma once

#include <glm/vec2.hpp>

namespace valkor::ac {

// One line segment of a symbol fill's motif.
struct SymbolFillLine {
    glm::dvec2 begin{0.0, 0.0};
    glm::dvec2 end{0.0, 0.0};

    friend bool operator==(const SymbolFillLine&, const SymbolFillLine&) = default;
};

}  // namespace valkor::ac
