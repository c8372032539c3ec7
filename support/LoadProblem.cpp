/*
 * Writes a problem's text before handing over its record, because the sink receives the record by
 * move.
 */
#include "support/LoadProblem.hpp"

#include <utility>

namespace valkor {

void ReportLoadProblem(std::ostream& errors, LoadProblemSink* sink, LoadProblem problem) {
    if (problem.kind != LoadProblemKind::UnresolvedReference) {
        errors << problem.line << std::endl;
    }
    if (sink != nullptr) {
        sink->Report(std::move(problem));
    }
}

}  // namespace valkor
