#include "support/WebAddress.hpp"

#include <cctype>
#include <cstring>

namespace valkor {

namespace {

bool IsAlpha(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

bool IsHex(char c) {
    return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool IsUnreserved(char c) {
    return IsAlpha(c) || IsDigit(c) || c == '-' || c == '.' || c == '_' || c == '~';
}

bool IsSubDelimiter(char c) {
    return c != '\0' && std::strchr("!$&'()*+,;=", c) != nullptr;
}

bool StartsWithIgnoringCase(std::string_view text, std::string_view lowerCase) {
    if (text.size() < lowerCase.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lowerCase.size(); ++i) {
        if (std::tolower(static_cast<unsigned char>(text[i])) != lowerCase[i]) {
            return false;
        }
    }
    return true;
}

// The first character that an address may not hold as it is, with `allowed` the delimiters of
// the part; percent signs must start an escape.
std::optional<std::string> CharacterFault(std::string_view part, const char* allowed) {
    for (std::size_t i = 0; i < part.size(); ++i) {
        const char c = part[i];
        if (c == '%') {
            if (i + 2 >= part.size() || !IsHex(part[i + 1]) || !IsHex(part[i + 2])) {
                return "a '%' that starts no escape";
            }
            i += 2;
            continue;
        }
        if (IsUnreserved(c) || IsSubDelimiter(c) || std::strchr(allowed, c) != nullptr) {
            continue;
        }
        if (c == ' ') {
            return "a blank";
        }
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            return "a control character";
        }
        if (static_cast<unsigned char>(c) >= 0x80) {
            return "a character beyond ASCII that is not percent-encoded";
        }
        return std::string("the character '") + c + "'";
    }
    return std::nullopt;
}

bool IsHostLabel(std::string_view label) {
    if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') {
        return false;
    }
    for (const char c : label) {
        if (!IsAlpha(c) && !IsDigit(c) && c != '-') {
            return false;
        }
    }
    return true;
}

std::optional<std::string> HostFault(std::string_view host) {
    if (host.empty()) {
        return "no host name";
    }
    if (host.front() == '[') {
        if (host.back() != ']' || host.size() < 4) {
            return "an unclosed [address]";
        }
        for (const char c : host.substr(1, host.size() - 2)) {
            if (!IsHex(c) && c != ':' && c != '.') {
                return "a malformed [address]";
            }
        }
        return std::nullopt;
    }
    if (host.back() == '.') {
        host.remove_suffix(1);
    }
    while (true) {
        const std::size_t dot = host.find('.');
        if (!IsHostLabel(host.substr(0, dot))) {
            return "a malformed host name";
        }
        if (dot == std::string_view::npos) {
            return std::nullopt;
        }
        host.remove_prefix(dot + 1);
    }
}

std::optional<std::string> PortFault(std::string_view port) {
    if (port.empty() || port.size() > 5) {
        return "a malformed port";
    }
    unsigned value = 0;
    for (const char c : port) {
        if (!IsDigit(c)) {
            return "a malformed port";
        }
        value = value * 10 + static_cast<unsigned>(c - '0');
    }
    return value > 65535 ? std::optional<std::string>("a port above 65535") : std::nullopt;
}

}  // namespace

std::optional<std::string> WebAddressFault(std::string_view address) {
    std::size_t schemeLength = 0;
    if (StartsWithIgnoringCase(address, "https://")) {
        schemeLength = 8;
    } else if (StartsWithIgnoringCase(address, "http://")) {
        schemeLength = 7;
    } else {
        return "it does not begin with http:// or https://";
    }
    const std::string_view rest = address.substr(schemeLength);
    const std::size_t authorityEnd = rest.find_first_of("/?#");
    std::string_view authority = rest.substr(0, authorityEnd);
    const std::string_view tail =
        authorityEnd == std::string_view::npos ? std::string_view() : rest.substr(authorityEnd);

    if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) {
        if (auto fault = CharacterFault(authority.substr(0, at), ":")) {
            return "its user part holds " + *fault;
        }
        authority.remove_prefix(at + 1);
    }
    std::string_view host = authority;
    const std::size_t colon = authority.rfind(':');
    if (colon != std::string_view::npos && authority.find(']', colon) == std::string_view::npos) {
        if (auto fault = PortFault(authority.substr(colon + 1))) {
            return "it has " + *fault;
        }
        host = authority.substr(0, colon);
    }
    if (auto fault = HostFault(host)) {
        return "it has " + *fault;
    }
    if (auto fault = CharacterFault(tail, "/?#:@")) {
        return "it holds " + *fault;
    }
    return std::nullopt;
}

bool IsWebAddress(std::string_view address) {
    return !WebAddressFault(address);
}

}  // namespace valkor
