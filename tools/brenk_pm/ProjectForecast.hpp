#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "catalogue_diff/CatalogueChange.hpp"
#include "catalogue_diff/LoadedCatalogue.hpp"

namespace brenk::tools {

// What creates of every variation of `after` would change in the simulated project saved in
// `projectFile`: each project attribute they would overwrite, field by field against the
// project's own record (references by the referenced attribute's name), in the project's order
// (fills, surface materials, building materials, composites, each by index); then the project's
// attributes of the manufacturer (`before` has their kind and name) that `after` no longer has.
// The creates run on a copy of the project in memory, as the add-on makes them; nothing is
// written to the file. What a create would refuse or fail at goes to `notes`, one line each.
// Throws std::runtime_error naming a project file that cannot be loaded.
std::vector<catalogue_diff::ProjectChange> ForecastProject(
    const std::string& projectFile, const catalogue_diff::LoadedCatalogue& before,
    const catalogue_diff::LoadedCatalogue& after, std::ostream& notes);

}  // namespace brenk::tools
