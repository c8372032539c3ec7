#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace brenk::validate {

// What keeps a text from being a well-formed http:// or https:// address (RFC 3986: a scheme
// of either name in any letter case, a host name or address with an optional port, then only
// the characters an address may hold, others percent-encoded); nothing for a good one.
std::optional<std::string> WebAddressFault(std::string_view address);

}  // namespace brenk::validate
