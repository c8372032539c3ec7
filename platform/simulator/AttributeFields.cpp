/*
 * Describes the attribute records and their list entries as tables of name, byte offset and value
 * kind, so that generic code can read and write them without knowing the structs.
 * AttributeRecordFields picks a record's table by type code at run time, and EntryFields picks a
 * list entry's table by C++ type at compile time. The offsets count from the start of the record
 * or entry, so callers must pass a pointer to exactly that place. A row's kind has to match its
 * member's C++ type, since an offset carries no type of its own.
 */
#include "platform/simulator/AttributeFields.hpp"

#include <cstddef>

namespace platform {

namespace {

using K = FieldKind;

// An offset within the header used as an offset within the whole record: this holds only while the
// header is the first member of each record that uses it.
constexpr std::size_t HeaderFlags = offsetof(API_AttributeHeader, flags);

// Offset of a member of the texture nested in a record: the texture's place in the record plus the
// member's place in the texture. With a texture at byte 100 and a member 8 bytes into it, the
// result is 108. The argument must be an offset within API_Texture, not within the record.
template <class Record>
constexpr std::size_t TextureAt(std::size_t member) {
    return offsetof(Record, texture) + member;
}

// The fixed part of a fill. Its lines, line parts and symbol lines are separate lists with tables
// of their own below. In the project file these fields share one object with "index", "name",
// "guid" and the lists, so a row must not take one of those names; the texture's name is
// "textureName" for that reason.
constexpr RecordField FillRecordFields[] = {
    Field("flags", HeaderFlags, K::Int16),
    Field("subtype", offsetof(API_FilltypeType, subtype), K::FillSubtype),
    Field("pattern", offsetof(API_FilltypeType, bitPattern), K::Pattern),
    Field("spacingX", offsetof(API_FilltypeType, hatchSpacingX), K::Double),
    Field("spacingY", offsetof(API_FilltypeType, hatchSpacingY), K::Double),
    Field("angle", offsetof(API_FilltypeType, hatchAngle), K::Double),
    Field("c1", offsetof(API_FilltypeType, c1), K::Vector2),
    Field("c2", offsetof(API_FilltypeType, c2), K::Vector2),
    Field("lineCount", offsetof(API_FilltypeType, lineCount), K::Int32),
    Field("textureName", TextureAt<API_FilltypeType>(offsetof(API_Texture, name)), K::Text),
    Field("textureStatus", TextureAt<API_FilltypeType>(offsetof(API_Texture, status)), K::Int16),
    Field("textureSizeX", TextureAt<API_FilltypeType>(offsetof(API_Texture, sizeX)), K::Double),
    Field("textureSizeY", TextureAt<API_FilltypeType>(offsetof(API_Texture, sizeY)), K::Double),
    Field("textureRotation", TextureAt<API_FilltypeType>(offsetof(API_Texture, rotation)),
          K::Double),
};

// The texture rows carry the same names as in a fill, but their offsets are worked out from this
// record, so the rows can't be shared between the two tables. The textureInUse flag belongs to the
// material itself and not to API_Texture, so it takes a plain offset.
constexpr RecordField MaterialRecordFields[] = {
    Field("flags", HeaderFlags, K::Int16),
    Field("materialType", offsetof(API_MaterialType, materialType), K::Int32),
    Field("ambientReflection", offsetof(API_MaterialType, ambientReflection), K::Int16),
    Field("diffuseReflection", offsetof(API_MaterialType, diffuseReflection), K::Int16),
    Field("specularReflection", offsetof(API_MaterialType, specularReflection), K::Int16),
    Field("transparency", offsetof(API_MaterialType, transparency), K::Int16),
    Field("shine", offsetof(API_MaterialType, shine), K::Int16),
    Field("transparencyAttenuation", offsetof(API_MaterialType, transparencyAttenuation), K::Int16),
    Field("emissionAttenuation", offsetof(API_MaterialType, emissionAttenuation), K::Int16),
    Field("surfaceColor", offsetof(API_MaterialType, surfaceColor), K::Color),
    Field("specularColor", offsetof(API_MaterialType, specularColor), K::Color),
    Field("emissionColor", offsetof(API_MaterialType, emissionColor), K::Color),
    Field("fillIndex", offsetof(API_MaterialType, fillIndex), K::Int16),
    Field("fillPen", offsetof(API_MaterialType, fillPen), K::Int16),
    Field("textureName", TextureAt<API_MaterialType>(offsetof(API_Texture, name)), K::Text),
    Field("textureStatus", TextureAt<API_MaterialType>(offsetof(API_Texture, status)), K::Int16),
    Field("textureSizeX", TextureAt<API_MaterialType>(offsetof(API_Texture, sizeX)), K::Double),
    Field("textureSizeY", TextureAt<API_MaterialType>(offsetof(API_Texture, sizeY)), K::Double),
    Field("textureRotation", TextureAt<API_MaterialType>(offsetof(API_Texture, rotation)),
          K::Double),
    Field("textureInUse", offsetof(API_MaterialType, textureInUse), K::Bool),
};

// This record's integers come in two widths: the fill and surface indexes and the pens are 16-bit,
// the connection priority and the fill orientation 32-bit. A new row has to follow its member's
// width.
constexpr RecordField BuildingMaterialRecordFields[] = {
    Field("flags", HeaderFlags, K::Int16),
    Field("connectionPriority", offsetof(API_BuildingMaterialType, connectionPriority), K::Int32),
    Field("cutFillIndex", offsetof(API_BuildingMaterialType, cutFillIndex), K::Int16),
    Field("cutFillPen", offsetof(API_BuildingMaterialType, cutFillPen), K::Int16),
    Field("cutFillBackgroundPen", offsetof(API_BuildingMaterialType, cutFillBackgroundPen),
          K::Int16),
    Field("cutMaterialIndex", offsetof(API_BuildingMaterialType, cutMaterialIndex), K::Int16),
    Field("cutFillOrientation", offsetof(API_BuildingMaterialType, cutFillOrientation), K::Int32),
    Field("thermalConductivity", offsetof(API_BuildingMaterialType, thermalConductivity),
          K::Double),
    Field("density", offsetof(API_BuildingMaterialType, density), K::Double),
    Field("heatCapacity", offsetof(API_BuildingMaterialType, heatCapacity), K::Double),
};

// Only the fixed part; the skins and the lines between them are lists, described by
// SkinEntryFields and SkinLineEntryFields. The skin count is an ordinary stored field here and
// isn't worked out from the list.
constexpr RecordField CompositeRecordFields[] = {
    Field("flags", HeaderFlags, K::Int16),
    Field("totalThickness", offsetof(API_CompWallType, totalThickness), K::Double),
    Field("skinCount", offsetof(API_CompWallType, skinCount), K::Int16),
};

// Entries have no attribute header, so their offsets start at the entry's own first byte and
// HeaderFlags has no place in the entry tables.
constexpr RecordField FillLineEntryFields[] = {
    Field("frequency", offsetof(API_FillLineEntry, frequency), K::Double),
    Field("angle", offsetof(API_FillLineEntry, angle), K::Double),
    Field("offsetLine", offsetof(API_FillLineEntry, offsetLine), K::Double),
    Field("offset", offsetof(API_FillLineEntry, offset), K::Vector2),
    Field("partCount", offsetof(API_FillLineEntry, partCount), K::Int16),
    Field("partOffset", offsetof(API_FillLineEntry, partOffset), K::Int32),
};

constexpr RecordField LinePartEntryFields[] = {
    Field("dash", offsetof(API_LinePartLength, dash), K::Double),
    Field("gap", offsetof(API_LinePartLength, gap), K::Double),
};

constexpr RecordField SymbolLineEntryFields[] = {
    Field("begin", offsetof(API_SymbolLineEntry, begin), K::Vector2),
    Field("end", offsetof(API_SymbolLineEntry, end), K::Vector2),
};

// These flags are the skin's own member, unlike the "flags" row of the record tables, which lies
// in the header.
constexpr RecordField SkinEntryFields[] = {
    Field("buildingMaterialIndex", offsetof(API_SkinEntry, buildingMaterialIndex), K::Int16),
    Field("endFacePen", offsetof(API_SkinEntry, endFacePen), K::Int16),
    Field("flags", offsetof(API_SkinEntry, flags), K::Int16),
    Field("thickness", offsetof(API_SkinEntry, thickness), K::Double),
};

constexpr RecordField SkinLineEntryFields[] = {
    Field("lineTypeIndex", offsetof(API_SkinLineEntry, lineTypeIndex), K::Int16),
    Field("pen", offsetof(API_SkinLineEntry, pen), K::Int16),
    Field("flags", offsetof(API_SkinLineEntry, flags), K::Int16),
};

}  // namespace

// Works because each of the four tables has at least one row, so an empty span can only mean an
// unknown code. A new type counts as known once AttributeRecordFields has a case for it.
bool IsAttributeType(AttributeType type) {
    return !AttributeRecordFields(type).empty();
}

const char* AttributeTypeName(AttributeType type) {
    switch (type) {
        case AttributeType::Fill:
            return "fill";
        case AttributeType::Composite:
            return "composite";
        case AttributeType::SurfaceMaterial:
            return "surfaceMaterial";
        case AttributeType::BuildingMaterial:
            return "buildingMaterial";
    }
    // Reached when the value matches none of the cases, as an enum made from a raw number may do.
    return "?";
}

// The spans point at constants that live as long as the program, so callers may keep them.
std::span<const RecordField> AttributeRecordFields(AttributeType type) {
    switch (type) {
        case AttributeType::Fill:
            return FillRecordFields;
        case AttributeType::Composite:
            return CompositeRecordFields;
        case AttributeType::SurfaceMaterial:
            return MaterialRecordFields;
        case AttributeType::BuildingMaterial:
            return BuildingMaterialRecordFields;
    }
    return {};
}

// The general template is only declared, so asking for the fields of another entry type fails when
// the program is linked. A new entry type needs a table, a specialisation here and its declaration
// in the header.
template <>
std::span<const RecordField> EntryFields<API_FillLineEntry>() {
    return FillLineEntryFields;
}
template <>
std::span<const RecordField> EntryFields<API_LinePartLength>() {
    return LinePartEntryFields;
}
template <>
std::span<const RecordField> EntryFields<API_SymbolLineEntry>() {
    return SymbolLineEntryFields;
}
template <>
std::span<const RecordField> EntryFields<API_SkinEntry>() {
    return SkinEntryFields;
}
template <>
std::span<const RecordField> EntryFields<API_SkinLineEntry>() {
    return SkinLineEntryFields;
}

}  // namespace platform
