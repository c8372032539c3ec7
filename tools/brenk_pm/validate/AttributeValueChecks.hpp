#pragma once

#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/DataFile.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// The values of every attribute the loader reads (numbers that are none or do not fit, colours
// outside 0 to 65535, thicknesses, sizes and spacings not above 0, a Pattern with characters
// after its 16 digits) and what the host refuses (an empty name, names and texture names over
// the host's 255 units, counts over its 16-bit fields, a composite whose separator lines do not
// number its skins plus one). Each problem stands at the element holding the value.
void CheckAttributeValues(const DataFile& file, const AttributeElements& elements,
                          ProblemList& problems);

}  // namespace brenk::validate
