/*
 * Accepts an address by its opening characters and its encoding, without parsing the rest.
 */
#include "ui/WebAddress.hpp"

#include <utf8.h>

#include <cstddef>

namespace brenk {

namespace {

bool StartsWithScheme(std::string_view text, std::string_view lowerScheme) {
    if (text.size() < lowerScheme.size()) {
        return false;
    }
    for (std::size_t i = 0; i < lowerScheme.size(); ++i) {
        const char c = text[i];
        const char lower = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
        if (lower != lowerScheme[i]) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool IsWebAddress(std::string_view text) {
    return (StartsWithScheme(text, "http://") || StartsWithScheme(text, "https://")) &&
           utf8::is_valid(text.begin(), text.end());
}

}  // namespace brenk
