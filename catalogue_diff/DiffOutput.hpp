#pragma once

#include <string>

#include "catalogue_diff/CatalogueChange.hpp"

namespace brenk::catalogue_diff {

// The report as text: the changes grouped by kind under a heading, each as its change, its key
// and both places ("OLD_FILE:LINE → NEW_FILE:LINE", "-" for a side that lacks it), its fields
// below it; then what a create would do to the project, when one was given; a summary last. Texts
// from the catalogues are written as JSON strings, so that no control character reaches the
// terminal. Every line ends in "\n".
std::string DiffText(const DiffReport& report);

// The report as one JSON document: {"changes": [...], "project": [...], "summary": {...}}.
Json DiffJson(const DiffReport& report);

}  // namespace brenk::catalogue_diff
