#pragma once

#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// Every line that brenk-pm check prints, word for word, as an error of kind Check, at the
// element the loaders or the start-up reported it about, with the identifiers they named.
void ReportCheckProblems(const Catalogue& catalogue, ProblemList& problems);

}  // namespace brenk::validate
