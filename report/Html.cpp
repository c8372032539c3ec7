/*
 * Turns catalogue text into pieces of HTML that can be pasted into a page: escaped text,
 * percent-encoded paths and web address links.
 */
#include "report/Html.hpp"

#include "support/TextConversion.hpp"
#include "support/WebAddress.hpp"

namespace brenk::report {

void AppendEscaped(std::string& out, std::string_view text) {
    valkor::AppendEscapedMarkup(out, text);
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
        // Where char is signed, a byte from 0x80 up would be negative and its shift would index
        // before kHex. The UTF-8 bytes C3 A9 of 'é' become %C3%A9.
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
        // One escaped copy serves as both attribute value and link text, so a '&' in a query
        // string breaks neither.
        const std::string shown = Escaped(address);
        return "<a href=\"" + shown + "\" rel=\"noopener noreferrer\">" + shown + "</a>";
    }
    return "<span class=\"bad-address\">" + Escaped(address) +
           "</span> <small>(nem megnyitható cím)</small>";
}

}  // namespace brenk::report
