#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/host/GSErrCode.hpp"
#include "platform/simulator/HostCallLog.hpp"

namespace platform::sim {

// A host operation told to fail: every call of it, or only its n-th call of the session.
struct FailureInjection {
    HostOperation operation = HostOperation::Report;
    GSErrCode code = ErrGeneral;
    std::optional<std::size_t> call;  // from 1; none: every call

    friend bool operator==(const FailureInjection&, const FailureInjection&) = default;
};

// Reads "OPERATION[=CODE][@N]": OPERATION as the call log names it (OperationName: "Report",
// "GLIB", "CreateAttribute", ...), CODE a name as ErrorName gives it ("ErrNotFound") or a
// number (decimal, or hexadecimal after "0x"; default ErrGeneral; never NoError), N the call
// from 1 (default: every call). Throws std::invalid_argument with a message that names the fault
// and, for an unknown operation, lists the known ones.
FailureInjection ParseFailureInjection(std::string_view text);

// The injection's text in the form ParseFailureInjection reads, with the code's name.
std::string ToString(const FailureInjection& failure);

// Tells the log to answer the failure.
void Inject(const FailureInjection& failure, HostCallLog& log);

}  // namespace platform::sim
