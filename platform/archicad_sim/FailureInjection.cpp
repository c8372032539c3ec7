/*
 * Turns a text such as "CreateAttribute=ErrNotFound@2" into a failure for the call log, and back.
 * Parsing cuts the optional parts off the end and leaves the operation's name; a missing part
 * keeps the default of its field. ToString writes codes so that the parser reads the same value
 * again, and Inject passes the result to the log.
 */
#include "platform/archicad_sim/FailureInjection.hpp"

#include <charconv>
#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>

namespace platform::sim {

namespace {

// The codes ErrorName knows: success, the one the add-on tests, and the simulator's own range.
std::optional<GSErrCode> CodeNamed(std::string_view name) {
    if (name == ErrorName(NoError)) {
        return NoError;
    }
    if (name == ErrorName(ErrAttributeExists)) {
        return ErrAttributeExists;
    }
    // Compares the name of each code from ErrGeneral to ErrInternal, so a code that ErrorName
    // learns within this range is found here without a further entry.
    for (auto code = static_cast<std::uint32_t>(ErrGeneral);
         code <= static_cast<std::uint32_t>(ErrInternal); ++code) {
        if (name == ErrorName(static_cast<GSErrCode>(code))) {
            return static_cast<GSErrCode>(code);
        }
    }
    return std::nullopt;
}

template <class Number>
std::optional<Number> WholeNumber(std::string_view text, int base) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    // from_chars stops at the first character it cannot use, so the end must be reached: "12x"
    // gives no value rather than 12. A number too large for the type gives none either.
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

GSErrCode ParseCode(std::string_view text) {
    if (std::optional<GSErrCode> named = CodeNamed(text)) {
        return *named;
    }
    // With the prefix, the rest must be hexadecimal digits that fit 32 bits. "0xZZ" is not tried
    // as a decimal number but goes on to the exception.
    if (text.starts_with("0x") || text.starts_with("0X")) {
        if (auto value = WholeNumber<std::uint32_t>(text.substr(2), 16)) {
            return static_cast<GSErrCode>(*value);
        }
    } else if (auto value = WholeNumber<std::int64_t>(text, 10);
               value && *value >= std::numeric_limits<std::int32_t>::min() &&
               *value <= std::numeric_limits<std::uint32_t>::max()) {
        // A decimal code may be written signed or unsigned: -2135228413 and 2159738883 both become
        // 0x80BB0003.
        return static_cast<GSErrCode>(static_cast<std::uint32_t>(*value));
    }
    throw std::invalid_argument("not an error code: \"" + std::string(text) +
                                "\" (a name such as ErrNotFound, or a number such as 0x80BB0003)");
}

std::string KnownOperations() {
    std::string names;
    for (HostOperation operation : AllHostOperations()) {
        names += names.empty() ? "" : ", ";
        names += OperationName(operation);
    }
    return names;
}

}  // namespace

FailureInjection ParseFailureInjection(std::string_view text) {
    FailureInjection failure;
    std::string_view rest = text;
    // The call number must be cut off before the code, as it stands last. In "Report@2=ErrGeneral"
    // the part after '@' is "2=ErrGeneral", which is refused as a call number.
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
        const auto call = WholeNumber<std::size_t>(rest.substr(at + 1), 10);
        if (!call || *call == 0) {
            throw std::invalid_argument("not a call number from 1: \"" +
                                        std::string(rest.substr(at + 1)) + "\" in \"" +
                                        std::string(text) + "\"");
        }
        failure.call = *call;
        rest = rest.substr(0, at);
    }
    if (const std::size_t equals = rest.find('='); equals != std::string_view::npos) {
        failure.code = ParseCode(rest.substr(equals + 1));
        rest = rest.substr(0, equals);
    }
    const std::optional<HostOperation> operation = OperationNamed(rest);
    if (!operation) {
        throw std::invalid_argument("not a host operation: \"" + std::string(rest) + "\" (one of " +
                                    KnownOperations() + ")");
    }
    failure.operation = *operation;
    return failure;
}

std::string ToString(const FailureInjection& failure) {
    std::ostringstream text;
    text << OperationName(failure.operation) << '=';
    // The name is used only if it reads back as this very code; for others the hexadecimal number
    // keeps the value exact.
    if (CodeNamed(ErrorName(failure.code)) == failure.code) {
        text << ErrorName(failure.code);
    } else {
        text << "0x" << std::hex << std::uppercase << static_cast<std::uint32_t>(failure.code);
    }
    if (failure.call) {
        // Back to decimal, since std::hex stays set on the stream: call 10 would otherwise be
        // written as "@A", which the parser refuses.
        text << '@' << std::dec << *failure.call;
    }
    return text.str();
}

void Inject(const FailureInjection& failure, HostCallLog& log) {
    if (failure.call) {
        log.FailCall(failure.operation, failure.code, *failure.call);
    } else {
        log.FailAlways(failure.operation, failure.code);
    }
}

}  // namespace platform::sim
