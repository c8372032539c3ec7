#pragma once

#include <vector>

#include "catalogue_diff/CatalogueChange.hpp"
#include "catalogue_diff/LoadedCatalogue.hpp"

namespace brenk::catalogue_diff {

// What the catalogue `after` changes against `before`, by meaning: tree entries by identifier,
// attributes by kind and name (the first of a key counts, as the add-on's look-ups find it),
// each compared field by field with references by the referenced entry's identifier or name.
// An attribute of the same index and content under another name is removed and added, both with
// the field "name" old → new. Unchanged attributes that refer to a changed one, and variations
// whose create would now make other attributes, are affected; a changed or affected variation
// also carries its figures old → new where they differ ("figures.NAME"). In DiffReport's order.
// Throws utf8::invalid_utf16 for a text of the model that is not valid UTF-16.
std::vector<Change> CompareCatalogues(const LoadedCatalogue& before, const LoadedCatalogue& after);

}  // namespace brenk::catalogue_diff
