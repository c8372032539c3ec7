#pragma once

#include <string_view>

namespace brenk {

// Whether the text is a web page's address for the shell to open: UTF-8 beginning with
// "http://" or "https://" (the scheme in any letter case). Anything else, a file, a program or
// another scheme, could make the shell run something.
bool IsWebAddress(std::string_view text);

}  // namespace brenk
