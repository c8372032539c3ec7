#pragma once

// The host's element records for the default settings of the seven tools, the change mask
// (an element record of the same layout), the element memo and the toolbox item. Every tool's
// record holds the fields the add-on writes, in the host's order. Records are trivially
// copyable and zero-filled by their users before use, with ZeroFilled: `{}` clears only a
// union's first member.

#include <cstdint>
#include <cstring>

#include "platform/host/Handle.hpp"

namespace platform {

enum class ElementType : std::int32_t {
    Wall = 1,
    Object = 6,
    Slab = 8,
    Roof = 9,
    Mesh = 10,
    Fill = 18,
    Skylight = 44,
};

// Values of the structure field of walls, slabs and roofs.
inline constexpr std::int32_t BasicStructure = 0;
inline constexpr std::int32_t CompositeStructure = 1;

}  // namespace platform

struct API_ElementHeader {
    platform::ElementType type;
};

// Switches are one byte each: 0 off, 1 on.
struct API_WallDefaults {
    API_ElementHeader head;
    std::int32_t structure;
    std::int16_t buildingMaterialIndex;
    std::int16_t compositeIndex;
    double thickness;  // metres
};

struct API_SlabDefaults {
    API_ElementHeader head;
    std::int32_t structure;
    std::int16_t buildingMaterialIndex;
    std::int16_t compositeIndex;
    std::int16_t surfaceMaterialIndex;
    std::uint8_t surfaceMaterialSwitch;  // changes with the surface material index's mark
    double thickness;
    std::uint8_t fillSwitch;
    std::int16_t fillPrefix;  // the field just before the 2D fill index
    std::int16_t fillIndex;
    std::uint8_t fillIndexSwitch;
    std::int32_t furtherField;
};

struct API_RoofDefaults {
    API_ElementHeader head;
    std::int32_t structure;
    std::int16_t buildingMaterialIndex;
    std::int16_t compositeIndex;
    std::int16_t fillPrefix;
    std::int16_t fillIndex;
    std::uint8_t fillSwitchFirst;
    std::uint8_t fillSwitchSecond;
    std::int32_t furtherField;
    std::int16_t surfaceMaterialIndex;
    std::uint8_t surfaceMaterialSwitch;  // changes with the surface material index's mark
    double thickness;
};

struct API_FillDefaults {
    API_ElementHeader head;
    std::int32_t firstOwnField;
    std::int16_t fillPrefix;
    std::int16_t fillIndex;
    std::int16_t furtherShortField;
    std::int32_t furtherField;
};

struct API_MeshDefaults {
    API_ElementHeader head;
    std::int16_t buildingMaterialIndex;
    std::int16_t surfaceMaterialIndex;
    std::uint8_t surfaceMaterialSwitch;  // changes with the surface material index's mark
    std::uint8_t meshSwitch;
    double thickness;
    double secondThickness;
    std::int16_t fillPrefix;
    std::int16_t fillIndex;
    std::uint8_t fillIndexSwitch;
};

// Object and skylight tools.
struct API_LibraryPartDefaults {
    API_ElementHeader head;
    std::int32_t libraryPartIndex;
    double a;
    double b;
};

union API_ElementRecord {
    API_ElementHeader header;
    API_WallDefaults wall;
    API_SlabDefaults slab;
    API_RoofDefaults roof;
    API_FillDefaults fill;
    API_MeshDefaults mesh;
    API_LibraryPartDefaults object;
    API_LibraryPartDefaults skylight;
};

struct API_ElementMemo {
    GS::Handle parameters;  // API_Parameter entries, or null; owned by whoever allocated it
};

struct API_ToolboxItem {
    platform::ElementType type;
    std::int32_t variant;
    std::int32_t reserved[2];
};
static_assert(sizeof(API_ToolboxItem) == 16);

namespace platform {

inline constexpr unsigned char FieldMark = 0xFF;

// Marks a field of a change mask for change: its first byte becomes 0xFF.
// Example: MarkField(mask.slab, &API_SlabDefaults::fillIndex).
template <class Part, class Field>
void MarkField(Part& maskPart, Field Part::*field) {
    reinterpret_cast<unsigned char*>(&(maskPart.*field))[0] = FieldMark;
}

template <class Part, class Field>
bool IsFieldMarked(const Part& maskPart, Field Part::*field) {
    return reinterpret_cast<const unsigned char*>(&(maskPart.*field))[0] == FieldMark;
}

// Marks every field of every tool.
inline void MarkEveryField(API_ElementRecord& mask) {
    std::memset(&mask, FieldMark, sizeof mask);
}

}  // namespace platform
