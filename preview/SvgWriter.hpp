#pragma once

#include <string>

#include "preview/DisplayList.hpp"

namespace brenk::preview {

// The display list as a standalone SVG 1.1 document (UTF-8): the same list always gives the same
// bytes, numbers written with at most two decimals in the classic locale's form whatever the
// process's locale. An image item's file is embedded (PNG or JPEG by its name's extension);
// throws std::runtime_error naming the file when it cannot be read.
std::string ToSvg(const DisplayList& list);

// A number as the SVG writer writes it: rounded to two decimals, trailing zeros and a lone "-"
// of zero dropped ("12.5", "3", "-0.25").
std::string SvgNumber(double value);
// The colour as "#rrggbb", lower case.
std::string HexColour(Colour colour);

}  // namespace brenk::preview
