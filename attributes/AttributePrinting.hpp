#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <ostream>
#include <string>

#include "attributes/FillAttribute.hpp"

// Pieces that several attribute print formats share.
namespace valkor::ac::detail {

// "(x,y)".
std::ostream& PrintPoint(std::ostream& stream, const glm::dvec2& point);

// "c1: (x,y) c2: (x,y)" and the line end.
std::ostream& PrintReferenceVectors(std::ostream& stream, const glm::dvec2& c1,
                                    const glm::dvec2& c2);

// "[name=..., status=..., sizeXY=(x,y), angle=...]" and the line end.
std::ostream& PrintTexture(std::ostream& stream, const std::wstring& name, std::int16_t status,
                           double sizeX, double sizeY, double rotation);

// The 16 upper-case hexadecimal digits of the pattern, byte 0 first.
std::string PatternText(const FillPattern& pattern);

}  // namespace valkor::ac::detail
