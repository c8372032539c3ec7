#include "support/LoadProblem.hpp"

#include <utility>

namespace valkor {

void ReportLoadProblem(std::ostream& errors, LoadProblemSink* sink, LoadProblem problem) {
    errors << problem.line << std::endl;
    if (sink != nullptr) {
        sink->Report(std::move(problem));
    }
}

}  // namespace valkor
