#pragma once

#include <cstdint>
#include <string>

namespace platform::resources {

// A module's resources by kind, each kind numbered on its own. The values are the four
// characters of the kind's tag, first character in the high byte, as the compiled image stores
// them.
enum class ResourceType : std::uint32_t {
    Strings = 0x53545223,     // "STR#": a list of UTF-8 texts, items from 1
    Identifier = 0x4D444944,  // "MDID": two unsigned 32-bit numbers
    Dialog = 0x47444C47,      // "GDLG": a dialog layout (DialogResource)
    Icon = 0x4749434E,        // "GICN": encoded image bytes (PNG)
    Picture = 0x47424D50,     // "GBMP": encoded image bytes (PNG)
};

// "STR#", "MDID", ...: the tag of a kind, also for a value that names no kind.
std::string TypeTag(ResourceType type);

// The module's identification: the developer's number and the add-on's own number.
struct ModuleIdentifier {
    std::uint32_t developerId = 0;
    std::uint32_t localId = 0;

    friend bool operator==(const ModuleIdentifier&, const ModuleIdentifier&) = default;
};

}  // namespace platform::resources
