#pragma once

#include <cstdint>
#include <optional>

#include "attributes/FillAttribute.hpp"

// The coded texts of the attribute file: flag tokens, skin flag bits and fill patterns. The texts
// are compared exactly (case-sensitive, nothing trimmed).
namespace valkor::ac::detail {

// "|"-separated tokens, empty ones kept and matching nothing; every known token present sets its
// bit: ScaledFill 1, SectionFill 2, DrawingFill 4, SurfaceFill 8. Others are ignored.
std::int32_t ParseFillFlags(const char* text);

// As ParseFillFlags with CompositeWall 1, CompositeSlab 2, CompositeRoof 4, CompositeShell 8.
std::int32_t ParseCompositeFlags(const char* text);

// One whole token: SkinIsCore 2, SkinIsFinish 32, anything else 0.
std::int32_t ParseSkinFlags(const char* text);

// The bytes of the first 16 characters, two hexadecimal digits (either case) each, byte 0 first;
// empty when they are not 16 hexadecimal digits. Characters after the 16th are ignored, and
// nothing is read past the end of a shorter text.
std::optional<FillPattern> ParseFillPattern(const char* text);

}  // namespace valkor::ac::detail
