#pragma once

#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/LibraryParts.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// For every variation and every usage it enables, whether the add-on can build it, as
// PlanToolDefaults decides it for the 2D symbol the dialog starts with (every need looked up): the
// attributes and library parts the usage needs exist (a wall a building material with a
// thickness, or a composite; a slab or roof a surface material too; a fill a 2D symbol to take
// its fill from; a mesh a building material, a thickness and a surface material; an object or
// skylight its gsmObject in the library manifest), bitmap2DEnabled comes with an image fill,
// and a wall built from a composite is as thick as the variation says (within 1 mm). Problems
// stand at the variation; a library that cannot be read is one problem of its own.
void CheckUsages(const Catalogue& catalogue, const LibraryParts& library, ProblemList& problems);

}  // namespace brenk::validate
