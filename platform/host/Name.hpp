#pragma once

#include <string>

#include "platform/host/UniString.hpp"

namespace IO {

// One local name of a location: a file or folder name without separators. Whether it is
// usable is checked where it is used (Location::AppendToLocal and the Folder operations).
class Name {
public:
    Name() = default;
    Name(const char* utf8) : text(utf8) {}
    explicit Name(const GS::UniString& text) : text(text) {}

    const GS::UniString& Text() const { return text; }

    // False for the empty name, "." and "..", and names holding '/' or '\\'.
    bool IsValid() const {
        const std::u16string& units = text.Units();
        return !units.empty() && units != u"." && units != u".." &&
               units.find_first_of(u"/\\") == std::u16string::npos;
    }

    friend bool operator==(const Name&, const Name&) = default;

private:
    GS::UniString text;
};

}  // namespace IO
