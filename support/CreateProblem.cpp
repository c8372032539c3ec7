/*
 * Writes the line first, because the record is then moved into the sink.
 */
#include "support/CreateProblem.hpp"

namespace valkor {

void ReportCreateProblem(std::ostream& report, CreateProblemSink* sink, CreateProblem problem) {
    report << problem.line << std::endl;
    if (sink != nullptr) {
        sink->Report(std::move(problem));
    }
}

}  // namespace valkor
