#include "tools/brenk_pm/validate/CheckProblems.hpp"

#include <sstream>
#include <string>

namespace brenk::validate {

void ReportCheckProblems(const Catalogue& catalogue, ProblemList& problems) {
    for (const valkor::LoadProblem* problem : catalogue.CheckProblems()) {
        if (problem->line.find('\n') == std::string::npos) {
            problems.Error(ProblemKind::Check, catalogue.At(*problem), problem->line, problem->ids);
            continue;
        }
        // A text of the file with a line break in it makes several lines of check's output,
        // none of which says alone what it is about.
        std::istringstream lines(problem->line);
        for (std::string line; std::getline(lines, line);) {
            if (!line.empty()) {
                problems.Error(ProblemKind::Check, catalogue.ProductFile().WholeFile(), line);
            }
        }
    }
}

}  // namespace brenk::validate
