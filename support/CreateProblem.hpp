#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace valkor {

// What a problem line of a create (its attribute import, then the tool's defaults) is about.
enum class CreateProblemKind {
    AttributeTooLargeForHost,  // data the host's records cannot hold; the attribute is not sent
    HostRefusedAttribute,      // the host refused to create or overwrite an attribute
    ReferenceNotFound,         // a name the tool needs that the attribute file lacks
    IndexNotFound,             // an attribute the tool needs that the project lacks
    LibraryPartNameTooLong,    // a library part name the host's file-name field cannot hold
    HostRefusedToolCall,       // the host refused a call of the tool's setter
};

// One create problem as a record, beside the line that goes to the create's report.
struct CreateProblem {
    CreateProblemKind kind = CreateProblemKind::HostRefusedAttribute;
    std::string line;              // the report's line, UTF-8, without its line break
    std::vector<std::string> ids;  // the names involved (attribute, library part, tool), UTF-8
};

// Takes the records of one or more creates, in the order their lines are written. Optional
// everywhere: without one, only the report learns of a problem.
class CreateProblemSink {
public:
    virtual void Report(CreateProblem problem) = 0;

protected:
    CreateProblemSink() = default;
    CreateProblemSink(const CreateProblemSink&) = default;
    CreateProblemSink& operator=(const CreateProblemSink&) = default;
    ~CreateProblemSink() = default;
};

// Writes the problem's line and std::endl to `report`, then hands the record to `sink` when
// there is one.
void ReportCreateProblem(std::ostream& report, CreateProblemSink* sink, CreateProblem problem);

// A sink that keeps every record, in order.
class CreateProblemList final : public CreateProblemSink {
public:
    void Report(CreateProblem problem) override { problems.push_back(std::move(problem)); }
    const std::vector<CreateProblem>& All() const { return problems; }

private:
    std::vector<CreateProblem> problems;
};

}  // namespace valkor
