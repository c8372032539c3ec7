#pragma once

#include "preview/DisplayList.hpp"

namespace brenk::preview {

// How a pen number of the data draws: its colour and its line width in preview pixels.
struct PenStyle {
    Colour colour;
    double width = 1.0;
};

// The one table from pen numbers to colours and widths. Numbers past the table repeat its black and
// grey pens; 0 and below (no pen) draw as the first pen.
PenStyle PenOf(int pen);

}  // namespace brenk::preview
