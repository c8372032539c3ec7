#pragma once

#include <string>
#include <vector>

#include "catalogue_diff/CatalogueChange.hpp"

namespace brenk::catalogue_diff {

// Appends to `changes` every field in which `before` and `after` differ, as a path below `path`:
// an object by its members ("a.b": the members of `before` in its order, then those only
// `after` has), a list of objects by position ("skins[1].thickness"; an entry only one side has
// stands whole, the other side null); anything else (texts, numbers, lists of numbers or texts)
// is one field compared whole. Numbers compare as numbers, so a text's formatting is no change.
void CompareFields(const Json& before, const Json& after, const std::string& path,
                   std::vector<FieldChange>& changes);

}  // namespace brenk::catalogue_diff
