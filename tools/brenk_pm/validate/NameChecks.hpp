#pragma once

#include <string>
#include <string_view>

#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// The name with the differences a reader overlooks taken out: lower case, Latin letters without
// their accents, no white space. UTF-8 in and out.
std::string FoldedName(std::string_view name);

// Variation and product names that differ only in case, accents or spacing from an earlier one: a
// warning at each later spelling.
void CheckNames(const Catalogue& catalogue, ProblemList& problems);

// The same for the attribute file's names, each kind of attribute apart (the attribute file's
// work, while its document is there).
void CheckAttributeNames(const DataFile& file, const AttributeElements& attributes,
                         ProblemList& problems);

}  // namespace brenk::validate
