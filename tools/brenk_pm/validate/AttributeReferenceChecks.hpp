#pragma once

#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/DataFile.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// The references between attributes that the loader resolves silently (a skin's building
// material, a building material's cut fill and cut surface, a surface's fill: an index of 1 or
// more that names no attribute of its kind), an Idx given twice within a kind (references find
// the one read last) and a name given twice within a kind (look-ups find the first, the host
// keeps one per name).
void CheckAttributeReferences(const DataFile& file, const AttributeElements& elements,
                              ProblemList& problems);

}  // namespace brenk::validate
