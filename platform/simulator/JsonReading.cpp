/*
 * Parses JSON text under a nesting limit and takes range-checked integers out of it. A bad
 * document throws, while an unsuitable integer just gives no value.
 */
#include "platform/simulator/JsonReading.hpp"

#include <stdexcept>
#include <string>

namespace platform {

namespace {

using json = nlohmann::ordered_json;

// A type of its own, so the catch in ParseJsonText takes nothing but the callback's exception.
struct TooDeep {};

}  // namespace

json ParseJsonText(std::string_view text) {
    json document;
    try {
        // With the parser's exceptions switched off, a syntax error comes back as a discarded
        // value.
        document = json::parse(
            text,
            [](int depth, json::parse_event_t, json&) {
                if (depth > MostJsonNesting) {
                    throw TooDeep{};
                }
                return true;
            },
            false);
    } catch (const TooDeep&) {
        throw std::runtime_error("nested deeper than " + std::to_string(MostJsonNesting) +
                                 " levels");
    }
    if (document.is_discarded()) {
        throw std::runtime_error("not well-formed JSON");
    }
    return document;
}

std::optional<std::int64_t> IntegerInRange(const json& value, std::int64_t low, std::int64_t high) {
    if (!value.is_number_integer()) {
        return std::nullopt;
    }
    if (value.is_number_unsigned()) {
        const auto number = value.get<std::uint64_t>();
        // A negative high is ruled out before the cast; as an unsigned number, -1 would be the
        // largest value and let every number pass.
        if (high < 0 || number > static_cast<std::uint64_t>(high)) {
            return std::nullopt;
        }
        return static_cast<std::int64_t>(number);
    }
    const auto number = value.get<std::int64_t>();
    if (number < low || number > high) {
        return std::nullopt;
    }
    return number;
}

}  // namespace platform
