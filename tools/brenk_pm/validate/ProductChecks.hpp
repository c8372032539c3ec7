#pragma once

#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// The product file's own faults that the loader passes silently: identifiers of types, families
// and products given twice (errors: look-ups find the first, links the last) and of variations
// (warnings); types, families and products that no variation belongs to (errors: the category
// shows nothing, the dialog never offers the others); a thickness that is no number or not above 0;
// a fill2d that names an image fill or a bitmap2d that names another kind; surface materials that
// several variations bind to different 2D fills (the last one wins); and a gsmObject too long for
// the host's file-name field. Each problem stands at the element that holds the value.
void CheckProductFile(const Catalogue& catalogue, ProblemList& problems);

}  // namespace brenk::validate
