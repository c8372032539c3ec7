#pragma once

#include "tools/brenk_pm/validate/Catalogue.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// Every line that brenk-pm check prints, word for word, as an error of kind Check: at the
// element it is about when the line's kind is known (the n-th line of a kind and identifier
// stands at the n-th element the loaders found that fault at), else at the product file as a
// whole.
void ReportCheckLines(const Catalogue& catalogue, ProblemList& problems);

}  // namespace brenk::validate
