#pragma once

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "support/ProblemSink.hpp"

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

// Takes the records of one or more creates.
using CreateProblemSink = ProblemSink<CreateProblem>;

// Writes the problem's line and std::endl to `report`, then hands the record to `sink` when
// there is one.
void ReportCreateProblem(std::ostream& report, CreateProblemSink* sink, CreateProblem problem);

using CreateProblemList = ProblemList<CreateProblem>;

}  // namespace valkor
