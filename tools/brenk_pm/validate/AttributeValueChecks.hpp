#pragma once

#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/DataFile.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// What the loader's reading of numbers does not tell about the attributes (their numbers are
// ValueChecks' business): a Pattern with characters after its 16 digits, and what the host
// refuses (an empty name, names and texture names over the host's 255 units, counts over its
// 16-bit fields, a composite whose separator lines do not number its skins plus one). Each
// problem stands at the element holding the value.
void CheckAttributeValues(const DataFile& file, const AttributeElements& elements,
                          ProblemList& problems);

}  // namespace brenk::validate
