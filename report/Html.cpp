#include "report/Html.hpp"

#include <utf8.h>

#include <cstdint>
#include <iterator>

#include "support/TextConversion.hpp"
#include "support/WebAddress.hpp"

namespace brenk::report {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The length of the UTF-8 sequence that starts at `i`, or 0 when it is malformed; `allowed`
// tells whether HTML takes the character it encodes.
std::size_t SequenceLength(std::string_view text, std::size_t i, bool& allowed) {
    const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
    const unsigned char lead = byte(i);
    std::size_t length = 0;
    std::uint32_t lowest = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        lowest = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        lowest = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        lowest = 0x10000;
    } else {
        return 0;
    }
    if (i + length > text.size()) {
        return 0;
    }
    std::uint32_t code = lead & (0xFFU >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
        if ((byte(i + k) & 0xC0) != 0x80) {
            return 0;
        }
        code = (code << 6) | (byte(i + k) & 0x3F);
    }
    if (code < lowest || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) {
        return 0;
    }
    // C1 controls and non-characters are parse errors in HTML.
    allowed = !((code >= 0x80 && code <= 0x9F) || (code >= 0xFDD0 && code <= 0xFDEF) ||
                (code & 0xFFFE) == 0xFFFE);
    return length;
}

}  // namespace

void AppendEscaped(std::string& out, std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const char c = text[i];
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x80) {
            switch (c) {
                case '&':
                    out += "&amp;";
                    break;
                case '<':
                    out += "&lt;";
                    break;
                case '>':
                    out += "&gt;";
                    break;
                case '"':
                    out += "&quot;";
                    break;
                case '\'':
                    out += "&#39;";
                    break;
                case '\t':
                case '\n':
                    out += c;
                    break;
                case '\r':
                    out += '\n';
                    break;
                default:
                    if (byte < 0x20 || byte == 0x7F) {
                        out += kReplacement;
                    } else {
                        out += c;
                    }
            }
            ++i;
            continue;
        }
        bool allowed = true;
        const std::size_t length = SequenceLength(text, i, allowed);
        if (length == 0) {
            out += kReplacement;
            ++i;
        } else {
            if (allowed) {
                out.append(text.substr(i, length));
            } else {
                out += kReplacement;
            }
            i += length;
        }
    }
}

std::string Escaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    AppendEscaped(out, text);
    return out;
}

std::string Escaped(std::wstring_view text) {
    return Escaped(valkor::ToUtf8Replacing(text));
}

std::string UrlPath(std::string_view path) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(path.size());
    for (const char c : path) {
        const auto byte = static_cast<unsigned char>(c);
        const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                           (c >= '0' && c <= '9') || c == '-' || c == '.' || c == '_' || c == '~' ||
                           c == '/';
        if (plain) {
            out += c;
        } else {
            out += '%';
            out += kHex[byte >> 4];
            out += kHex[byte & 0x0F];
        }
    }
    return out;
}

std::string WebAddressHtml(std::string_view address) {
    if (address.empty()) {
        return {};
    }
    if (valkor::IsWebAddress(address)) {
        const std::string shown = Escaped(address);
        return "<a href=\"" + shown + "\" rel=\"noopener noreferrer\">" + shown + "</a>";
    }
    return "<span class=\"bad-address\">" + Escaped(address) +
           "</span> <small>(nem megnyitható cím)</small>";
}

}  // namespace brenk::report
