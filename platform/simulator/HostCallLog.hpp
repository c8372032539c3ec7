#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/host/GSErrCode.hpp"

namespace platform {

// The operations of platform::Host, as the simulator logs them.
enum class HostOperation {
    Report,
    RegisterMenu,
    InstallMenuHandler,
    OwnResourceModule,
    GetStringResource,
    GetOwnLocation,
    GetSpecialLocation,
    GetLibraries,        // 'GLIB'
    AddLibrary,          // 'ALIB'
    SetToolbox,          // 'STBX'
    OpenToolSettings,    // 'SETD'
    OpenObjectSettings,  // 'OBJS'
    CreateAttribute,
    OverwriteAttribute,
    SearchAttribute,
    ReleaseDefinitions,
    GetElementDefaults,
    ChangeElementDefaults,
    SearchLibraryPart,
    GetLibraryPart,
    GetLibraryPartParameters,
    ReleaseParameterList,  // the last: AllHostOperations counts up to it
};

// The Host function's name, or the four-letter code of a request ("GLIB", "ALIB", "STBX",
// "SETD", "OBJS").
const char* OperationName(HostOperation operation);

// Every operation, in the order of the enumeration.
const std::vector<HostOperation>& AllHostOperations();

// The operation of that OperationName (compared exactly); nothing for another text.
std::optional<HostOperation> OperationNamed(std::string_view name);

// A call's key arguments as text, e.g. "type=surfaceMaterial name=Brick". Most calls are never
// looked at again, so a call may keep the values its text is made of and have it written only
// when it is read (Later); reading it writes it each time and changes nothing, so that calls may
// be read from several threads at once.
class CallArguments {
public:
    CallArguments() = default;
    // Implicit: a text written out already is the arguments as they are.
    CallArguments(std::string text) : text(std::move(text)) {}
    CallArguments(const char* text) : text(text) {}

    // The text that `write` answers, written when it is read; `write` holds copies of what it
    // needs (the call's records are the caller's and gone by then).
    static CallArguments Later(std::function<std::string()> write) {
        CallArguments arguments;
        arguments.write = std::move(write);
        return arguments;
    }

    std::string Text() const { return write ? write() : text; }
    operator std::string() const { return Text(); }

    friend bool operator==(const CallArguments& arguments, std::string_view text) {
        return arguments.Text() == text;
    }
    friend std::ostream& operator<<(std::ostream& out, const CallArguments& arguments) {
        return out << arguments.Text();
    }

private:
    std::string text;
    std::function<std::string()> write;
};

struct HostCall {
    HostOperation operation;
    CallArguments arguments;
    GSErrCode result;
    bool injected;     // the result was an injected failure; the call did nothing else
    std::string note;  // why the host refused the call, where it says

    // "CreateAttribute(type=surfaceMaterial name=Brick) -> ErrAttributeExists", on one line:
    // control characters of the arguments and the note written out (valkor::EscapeControls).
    std::string ToString() const;
};

// Every call made to a simulated host, in order, and the failures it is told to answer.
class HostCallLog {
public:
    // Logs the call, then answers its injected failure if there is one, else runs
    // body(note), which returns the call's result and may say in note why it refused. The entry
    // is logged before body runs; a body that throws leaves the result ErrGeneral.
    template <class Body>
    GSErrCode Run(HostOperation operation, CallArguments arguments, Body&& body) {
        std::size_t entry = calls.size();
        calls.push_back({operation, std::move(arguments), ErrGeneral, false, {}});
        if (std::optional<GSErrCode> failure = TakeFailure(operation)) {
            calls[entry].injected = true;
            return calls[entry].result = *failure;
        }
        std::string note;
        GSErrCode result = body(note);
        calls[entry].note = std::move(note);
        return calls[entry].result = result;
    }

    // The next `times` calls of the operation answer `code` and do nothing else; replaces an
    // earlier failure of the operation (times below 1 removes it).
    void FailNext(HostOperation operation, GSErrCode code, int times = 1);
    // Every later call of the operation answers `code`, until ClearFailures.
    void FailAlways(HostOperation operation, GSErrCode code);
    // The n-th call (from 1) of the operation, counted from the log's making, answers `code`;
    // the calls before and after it are left alone. It wins over FailNext and FailAlways for that
    // one call. n below 1, or a call already made, never comes.
    void FailCall(HostOperation operation, GSErrCode code, std::size_t n);
    void ClearFailures() {
        failures.clear();
        numberedFailures.clear();
    }

    const std::vector<HostCall>& Calls() const { return calls; }
    // OperationName of every call, in order.
    std::vector<std::string> CallNames() const;
    std::vector<HostCall> CallsOf(HostOperation operation) const;
    std::size_t CountOf(HostOperation operation) const;
    // Forgets the calls (not the failures to come, nor how many calls each operation had).
    void ClearCalls() { calls.clear(); }
    // As a new log: no calls, no failures to come, no calls counted.
    void Reset() {
        calls.clear();
        ClearFailures();
        callCounts.clear();
    }

private:
    struct Failure {
        GSErrCode code;
        int remaining;  // negative: always
    };

    std::optional<GSErrCode> TakeFailure(HostOperation operation);

    std::vector<HostCall> calls;
    std::map<HostOperation, Failure> failures;
    std::map<std::pair<HostOperation, std::size_t>, GSErrCode> numberedFailures;
    std::map<HostOperation, std::size_t> callCounts;  // every call since the log was made
};

}  // namespace platform
