#pragma once

// The host's attribute records (one per attribute kind, in a union with a common header) and
// the definition block of host lists kept beside a record. All records are trivially copyable
// and are zero-filled by their users before use, with ZeroFilled: `{}` clears only a union's
// first member.

#include <cstddef>
#include <cstdint>
#include <limits>

#include "platform/host/Guid.hpp"
#include "platform/host/Handle.hpp"
#include "platform/host/HostLimits.hpp"
#include "platform/host/UniString.hpp"

namespace platform {

enum class AttributeType : std::int32_t {
    Fill = 4,
    Composite = 5,
    SurfaceMaterial = 6,
    BuildingMaterial = 17,
};

// Fill subtypes as the fill record's subtype field holds them.
inline constexpr std::int32_t VectorFillSubtype = 0;
inline constexpr std::int32_t SymbolFillSubtype = 1;
inline constexpr std::int32_t ImageFillSubtype = 6;

}  // namespace platform

struct API_Vector2 {
    double x;
    double y;
};

struct API_ColorRGB {
    double red;
    double green;
    double blue;
};

struct API_AttributeHeader {
    platform::AttributeType type;
    std::int16_t index;  // project index, from 1 per type; below 1 means none
    std::int16_t flags;
    GS::UniChar name[platform::NameFieldUnits];  // used only when nameText is null
    API_Guid guid;
    GS::UniString* nameText;  // the name; not owned by the record
};
static_assert(std::numeric_limits<decltype(API_AttributeHeader::index)>::max() ==
              platform::LastAttributeIndex);

// What the host may attach to a surface material's texture block during a create or overwrite
// call. The caller owns it and deletes it; LiveCount lets tests prove that it did.
class API_TextureImage {
public:
    explicit API_TextureImage(const GS::UniString& textureName);
    ~API_TextureImage();
    API_TextureImage(const API_TextureImage&) = delete;
    API_TextureImage& operator=(const API_TextureImage&) = delete;

    const GS::UniString& TextureName() const { return textureName; }

    // Objects of this class alive in the process.
    static std::size_t LiveCount();

private:
    GS::UniString textureName;
};

struct API_Texture {
    GS::UniChar name[platform::NameFieldUnits];
    std::int16_t status;
    double sizeX;
    double sizeY;
    double rotation;
    API_TextureImage* image;  // attached by the host; the caller deletes it
};

struct API_FilltypeType {
    API_AttributeHeader head;
    std::int32_t subtype;  // VectorFillSubtype, SymbolFillSubtype or ImageFillSubtype
    std::uint8_t bitPattern[8];
    double hatchSpacingX;
    double hatchSpacingY;
    double hatchAngle;
    API_Vector2 c1;
    API_Vector2 c2;
    std::int32_t lineCount;  // entries of the fill-line (vector) or symbol-line (symbol) list
    API_Texture texture;     // image fills
};

struct API_MaterialType {
    API_AttributeHeader head;
    std::int32_t materialType;
    std::int16_t ambientReflection;
    std::int16_t diffuseReflection;
    std::int16_t specularReflection;
    std::int16_t transparency;
    std::int16_t shine;
    std::int16_t transparencyAttenuation;
    std::int16_t emissionAttenuation;
    API_ColorRGB surfaceColor;
    API_ColorRGB specularColor;
    API_ColorRGB emissionColor;
    std::int16_t fillIndex;
    std::int16_t fillPen;
    API_Texture texture;
    bool textureInUse;  // follows the texture block's image pointer
};

struct API_BuildingMaterialType {
    API_AttributeHeader head;
    std::int32_t connectionPriority;
    std::int16_t cutFillIndex;
    std::int16_t cutFillPen;
    std::int16_t cutFillBackgroundPen;
    std::int16_t cutMaterialIndex;
    std::int32_t cutFillOrientation;
    double thermalConductivity;
    double density;
    double heatCapacity;
};

struct API_CompWallType {
    API_AttributeHeader head;  // flags: use flags
    double totalThickness;
    std::int16_t skinCount;  // entries of the skin list; the skin-line list has one more
};
static_assert(std::numeric_limits<decltype(API_CompWallType::skinCount)>::max() ==
              platform::MostSkins);

union API_AttributeRecord {
    API_AttributeHeader header;
    API_FilltypeType fill;
    API_MaterialType material;
    API_BuildingMaterialType buildingMaterial;
    API_CompWallType composite;
};

// Entries of the definition block's lists.
struct API_FillLineEntry {
    double frequency;
    double angle;
    double offsetLine;
    API_Vector2 offset;
    std::int16_t partCount;   // doubles of the line-part list used by the line
    std::int32_t partOffset;  // index, in doubles, of the line's first dash
};
static_assert(std::numeric_limits<decltype(API_FillLineEntry::partCount)>::max() / 2 ==
              platform::MostDashPairs);

struct API_LinePartLength {
    double dash;
    double gap;
};

struct API_SymbolLineEntry {
    API_Vector2 begin;
    API_Vector2 end;
};

struct API_SkinEntry {
    std::int16_t buildingMaterialIndex;
    std::int16_t endFacePen;
    std::int16_t flags;
    double thickness;
};

struct API_SkinLineEntry {
    std::int16_t lineTypeIndex;
    std::int16_t pen;
    std::int16_t flags;
};

// The host lists kept beside an attribute record; each handle is null or an array of its
// entries. The block's owner gives the lists back through the host's release operation.
struct API_AttributeDefinitions {
    GS::Handle fillLines;        // API_FillLineEntry
    GS::Handle linePartLengths;  // API_LinePartLength
    GS::Handle symbolLines;      // API_SymbolLineEntry
    GS::Handle skins;            // API_SkinEntry
    GS::Handle skinLines;        // API_SkinLineEntry
};
