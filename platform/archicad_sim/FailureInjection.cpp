/*
 * Reads a failure written as operation, optional "=code" and optional "@call", writes one back in
 * that form, and sets it up in a HostCallLog. ParseFailureInjection cuts the text into views, then
 * checks the operation, the code and the call in that order, so the first wrong part decides the
 * std::invalid_argument thrown. Names are matched through ErrorName and OperationNamed, which
 * keeps reading in step with writing.
 */
#include "platform/archicad_sim/FailureInjection.hpp"

#include <charconv>
#include <cstdint>
#include <limits>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "support/EchoText.hpp"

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
    // Tries each code from ErrGeneral to ErrInternal, both included, so a name is known here only
    // if ErrorName gives it for a code in that range or for one of the two above.
    for (auto code = static_cast<std::uint32_t>(ErrGeneral);
         code <= static_cast<std::uint32_t>(ErrInternal); ++code) {
        if (name == ErrorName(static_cast<GSErrCode>(code))) {
            return static_cast<GSErrCode>(code);
        }
    }
    return std::nullopt;
}

// The whole text must be the number: "12x", " 12", "+12" and an empty text give nothing, nor does
// a value too large for Number. An unsigned Number refuses a minus sign as well.
template <class Number>
std::optional<Number> WholeNumber(std::string_view text, int base) {
    Number value{};
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value, base);
    if (text.empty() || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return value;
}

GSErrCode ParseCode(std::string_view text) {
    if (std::optional<GSErrCode> named = CodeNamed(text)) {
        return *named;
    }
    // The prefix is cut off because std::from_chars does not accept it; "0x" alone leaves an empty
    // text and is refused.
    if (text.starts_with("0x") || text.starts_with("0X")) {
        if (auto value = WholeNumber<std::uint32_t>(text.substr(2), 16)) {
            return static_cast<GSErrCode>(*value);
        }
    } else if (auto value = WholeNumber<std::int64_t>(text, 10);
               value && *value >= std::numeric_limits<std::int32_t>::min() &&
               *value <= std::numeric_limits<std::uint32_t>::max()) {
        // The range takes both decimal spellings of a 32-bit code: 2159738883 and -2135228413 both
        // become 0x80BB0003.
        return static_cast<GSErrCode>(static_cast<std::uint32_t>(*value));
    }
    throw std::invalid_argument("not an error code: \"" + valkor::EchoText(text) +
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
    const auto in = [text] { return " in \"" + valkor::EchoText(text) + "\""; };
    FailureInjection failure;
    std::string_view rest = text;
    std::optional<std::string_view> callText;
    std::optional<std::string_view> codeText;
    // The call is cut off first, from the last '@', so that it does not end up in the code:
    // "X=ErrNotFound@3" gives call "3", then code "ErrNotFound", then operation "X".
    if (const std::size_t at = rest.rfind('@'); at != std::string_view::npos) {
        callText = rest.substr(at + 1);
        rest = rest.substr(0, at);
    }
    if (const std::size_t equals = rest.find('='); equals != std::string_view::npos) {
        codeText = rest.substr(equals + 1);
        rest = rest.substr(0, equals);
    }
    // The operation first: without it nothing else of the text means anything.
    const std::optional<HostOperation> operation = OperationNamed(rest);
    if (!operation) {
        // The whole text is quoted as well only when something was cut off it, as the message
        // would otherwise say the same twice.
        throw std::invalid_argument("not a host operation: \"" + valkor::EchoText(rest) + "\"" +
                                    (rest == text ? std::string() : in()) + " (one of " +
                                    KnownOperations() + ")");
    }
    failure.operation = *operation;
    if (codeText) {
        // "X=" has a code part that is empty, unlike "X", which has none and keeps the code
        // FailureInjection starts with.
        if (codeText->empty()) {
            throw std::invalid_argument("no error code after \"=\"" + in() +
                                        " (a name such as ErrNotFound, or a number)");
        }
        failure.code = ParseCode(*codeText);
        // A call told to succeed would still do nothing else, which is no failure to ask for.
        if (failure.code == NoError) {
            throw std::invalid_argument("\"" + valkor::EchoText(*codeText) + "\" is no error" +
                                        in() +
                                        " (a failure answers an error code such as ErrGeneral)");
        }
    }
    if (callText) {
        // Calls count from 1, so "@0" is refused, as are "@" and "@-1".
        const auto call = WholeNumber<std::size_t>(*callText, 10);
        if (!call || *call == 0) {
            throw std::invalid_argument("not a call number from 1: \"" +
                                        valkor::EchoText(*callText) + "\"" + in());
        }
        failure.call = *call;
    }
    return failure;
}

std::string ToString(const FailureInjection& failure) {
    std::ostringstream text;
    text << OperationName(failure.operation) << '=';
    // The name is used only when CodeNamed leads from it back to this very code; any other code is
    // written in hexadecimal, which ParseCode reads as a number.
    if (CodeNamed(ErrorName(failure.code)) == failure.code) {
        text << ErrorName(failure.code);
    } else {
        text << "0x" << std::hex << std::uppercase << static_cast<std::uint32_t>(failure.code);
    }
    if (failure.call) {
        // std::hex stays set on the stream, so without std::dec call 10 would come out as "A"
        // after a hexadecimal code.
        text << '@' << std::dec << *failure.call;
    }
    return text.str();
}

void Inject(const FailureInjection& failure, HostCallLog& log) {
    // With a call number the failure is set for that call of the operation, otherwise for all of
    // them.
    if (failure.call) {
        log.FailCall(failure.operation, failure.code, *failure.call);
    } else {
        log.FailAlways(failure.operation, failure.code);
    }
}

}  // namespace platform::sim
