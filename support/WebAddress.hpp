#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace valkor {

// What keeps a text from being a well-formed http:// or https:// address (RFC 3986: a scheme
// of either name in any letter case, a host name or address with an optional port, then only
// the characters an address may hold, others percent-encoded); nothing for a good one.
// The dialog opens only such an address, and the release check reports the others, so that the
// two never disagree.
std::optional<std::string> WebAddressFault(std::string_view address);

// Whether the text is such an address.
bool IsWebAddress(std::string_view address);

}  // namespace valkor
