#include "platform/simulator/HostCallLog.hpp"

#include <algorithm>

#include "support/EchoText.hpp"

namespace platform {

// OperationNamed matches these texts back, so no two operations may share one. A new enumerator
// needs a case here, or it is logged as "?".
const char* OperationName(HostOperation operation) {
    switch (operation) {
        case HostOperation::Report:
            return "Report";
        case HostOperation::RegisterMenu:
            return "RegisterMenu";
        case HostOperation::InstallMenuHandler:
            return "InstallMenuHandler";
        case HostOperation::OwnResourceModule:
            return "OwnResourceModule";
        case HostOperation::GetStringResource:
            return "GetStringResource";
        case HostOperation::GetOwnLocation:
            return "GetOwnLocation";
        case HostOperation::GetSpecialLocation:
            return "GetSpecialLocation";
        case HostOperation::GetLibraries:
            return "GLIB";
        case HostOperation::AddLibrary:
            return "ALIB";
        case HostOperation::SetToolbox:
            return "STBX";
        case HostOperation::OpenToolSettings:
            return "SETD";
        case HostOperation::OpenObjectSettings:
            return "OBJS";
        case HostOperation::CreateAttribute:
            return "CreateAttribute";
        case HostOperation::OverwriteAttribute:
            return "OverwriteAttribute";
        case HostOperation::SearchAttribute:
            return "SearchAttribute";
        case HostOperation::ReleaseDefinitions:
            return "ReleaseDefinitions";
        case HostOperation::GetElementDefaults:
            return "GetElementDefaults";
        case HostOperation::ChangeElementDefaults:
            return "ChangeElementDefaults";
        case HostOperation::SearchLibraryPart:
            return "SearchLibraryPart";
        case HostOperation::GetLibraryPart:
            return "GetLibraryPart";
        case HostOperation::GetLibraryPartParameters:
            return "GetLibraryPartParameters";
        case HostOperation::ReleaseParameterList:
            return "ReleaseParameterList";
    }
    return "?";
}

// Built once, on the first call, by stepping through the integers behind the enumeration. This
// needs enumerators without gaps between them, which holds while none is given a value of its own.
const std::vector<HostOperation>& AllHostOperations() {
    static const std::vector<HostOperation> all = [] {
        std::vector<HostOperation> operations;
        for (int value = static_cast<int>(HostOperation::Report);
             value <= static_cast<int>(HostOperation::ReleaseParameterList); ++value) {
            operations.push_back(static_cast<HostOperation>(value));
        }
        return operations;
    }();
    return all;
}

std::optional<HostOperation> OperationNamed(std::string_view name) {
    for (HostOperation operation : AllHostOperations()) {
        if (name == OperationName(operation)) {
            return operation;
        }
    }
    return std::nullopt;
}

std::string HostCall::ToString() const {
    // One call a line: a report's text or a name from the catalogue may hold line breaks.
    std::string text = std::string(OperationName(operation)) + "(" +
                       valkor::EscapeControls(arguments.Text()) + ") -> " + ErrorName(result);
    if (injected) {
        text += " (injected)";
    }
    if (!note.empty()) {
        text += ": " + valkor::EscapeControls(note);
    }
    return text;
}

void HostCallLog::FailNext(HostOperation operation, GSErrCode code, int times) {
    if (times > 0) {
        failures[operation] = {code, times};
    } else {
        failures.erase(operation);
    }
}

void HostCallLog::FailAlways(HostOperation operation, GSErrCode code) {
    // TakeFailure counts down only numbers above zero, so -1 stays as it is and the entry is not
    // used up.
    failures[operation] = {code, -1};
}

void HostCallLog::FailCall(HostOperation operation, GSErrCode code, std::size_t n) {
    // A count not yet in the map starts at 0. After three calls, n = 3 is dropped because that
    // number will not come again, while n = 4 is kept for the very next call.
    if (n > callCounts[operation]) {
        numberedFailures[{operation, n}] = code;
    }
}

std::vector<std::string> HostCallLog::CallNames() const {
    std::vector<std::string> names;
    names.reserve(calls.size());
    for (const HostCall& call : calls) {
        names.emplace_back(OperationName(call.operation));
    }
    return names;
}

std::vector<HostCall> HostCallLog::CallsOf(HostOperation operation) const {
    std::vector<HostCall> selected;
    std::copy_if(calls.begin(), calls.end(), std::back_inserter(selected),
                 [operation](const HostCall& call) { return call.operation == operation; });
    return selected;
}

std::size_t HostCallLog::CountOf(HostOperation operation) const {
    return static_cast<std::size_t>(
        std::count_if(calls.begin(), calls.end(),
                      [operation](const HostCall& call) { return call.operation == operation; }));
}

// Must run exactly once per logged call, as it advances the operation's count. A numbered failure
// returns before the other table is touched, so it uses up none of FailNext's times: on a new log,
// FailNext with code A for 2 calls and FailCall with code B for n = 1 answer B, A, A.
std::optional<GSErrCode> HostCallLog::TakeFailure(HostOperation operation) {
    const std::size_t number = ++callCounts[operation];
    if (auto numbered = numberedFailures.find({operation, number});
        numbered != numberedFailures.end()) {
        GSErrCode code = numbered->second;
        numberedFailures.erase(numbered);
        return code;
    }
    auto found = failures.find(operation);
    if (found == failures.end()) {
        return std::nullopt;
    }
    // Copied out first, because erasing the entry makes found invalid.
    GSErrCode code = found->second.code;
    if (found->second.remaining > 0 && --found->second.remaining == 0) {
        failures.erase(found);
    }
    return code;
}

}  // namespace platform
