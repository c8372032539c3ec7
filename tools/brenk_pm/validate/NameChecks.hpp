#pragma once

#include <string>
#include <string_view>

#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// The name with the differences a reader overlooks taken out: lower case, Latin letters without
// their accents, no white space. UTF-8 in and out.
std::string FoldedName(std::string_view name);

// Variation, product and attribute names (each kind of attribute apart) that differ only in
// case, accents or spacing from an earlier one: a warning at each later spelling.
void CheckNames(const Catalogue& catalogue, ProblemList& problems);

}  // namespace brenk::validate
