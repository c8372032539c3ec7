/*
 * Describes in constant tables which fields each tool's default record has, where they lie and
 * what kind of value they hold. Code that copies fields can walk the list of a ToolDescription
 * instead of knowing the records, as when ElementDefaults passes tool->fields to CopyMarkedFields.
 * AllTools gives the whole table, and the FindTool overloads give one entry of it.
 */
#include "platform/simulator/ElementTools.hpp"

#include <cstddef>

namespace platform {

namespace {

using K = FieldKind;

// The offsets are measured inside API_WallDefaults but used from the start of API_ElementRecord,
// so they are right only while the wall's defaults begin where the record begins. The same goes
// for the lists below.
constexpr RecordField WallFields[] = {
    Field("structure", offsetof(API_WallDefaults, structure), K::Structure),
    Field("buildingMaterialIndex", offsetof(API_WallDefaults, buildingMaterialIndex), K::Int16),
    Field("compositeIndex", offsetof(API_WallDefaults, compositeIndex), K::Int16),
    Field("thickness", offsetof(API_WallDefaults, thickness), K::Double),
};

// CoveredField gives surfaceMaterialSwitch the index field as its governing field, so marking
// surfaceMaterialIndex in a change mask carries the switch along. fillSwitch and fillIndexSwitch
// are plain fields and need their own marks.
constexpr RecordField SlabFields[] = {
    Field("structure", offsetof(API_SlabDefaults, structure), K::Structure),
    Field("buildingMaterialIndex", offsetof(API_SlabDefaults, buildingMaterialIndex), K::Int16),
    Field("compositeIndex", offsetof(API_SlabDefaults, compositeIndex), K::Int16),
    Field("surfaceMaterialIndex", offsetof(API_SlabDefaults, surfaceMaterialIndex), K::Int16),
    CoveredField("surfaceMaterialSwitch", offsetof(API_SlabDefaults, surfaceMaterialSwitch),
                 K::Switch, offsetof(API_SlabDefaults, surfaceMaterialIndex)),
    Field("thickness", offsetof(API_SlabDefaults, thickness), K::Double),
    Field("fillSwitch", offsetof(API_SlabDefaults, fillSwitch), K::Switch),
    Field("fillPrefix", offsetof(API_SlabDefaults, fillPrefix), K::Int16),
    Field("fillIndex", offsetof(API_SlabDefaults, fillIndex), K::Int16),
    Field("fillIndexSwitch", offsetof(API_SlabDefaults, fillIndexSwitch), K::Switch),
    Field("furtherField", offsetof(API_SlabDefaults, furtherField), K::Int32),
};

constexpr RecordField RoofFields[] = {
    Field("structure", offsetof(API_RoofDefaults, structure), K::Structure),
    Field("buildingMaterialIndex", offsetof(API_RoofDefaults, buildingMaterialIndex), K::Int16),
    Field("compositeIndex", offsetof(API_RoofDefaults, compositeIndex), K::Int16),
    Field("fillPrefix", offsetof(API_RoofDefaults, fillPrefix), K::Int16),
    Field("fillIndex", offsetof(API_RoofDefaults, fillIndex), K::Int16),
    Field("fillSwitchFirst", offsetof(API_RoofDefaults, fillSwitchFirst), K::Switch),
    Field("fillSwitchSecond", offsetof(API_RoofDefaults, fillSwitchSecond), K::Switch),
    Field("furtherField", offsetof(API_RoofDefaults, furtherField), K::Int32),
    Field("surfaceMaterialIndex", offsetof(API_RoofDefaults, surfaceMaterialIndex), K::Int16),
    CoveredField("surfaceMaterialSwitch", offsetof(API_RoofDefaults, surfaceMaterialSwitch),
                 K::Switch, offsetof(API_RoofDefaults, surfaceMaterialIndex)),
    Field("thickness", offsetof(API_RoofDefaults, thickness), K::Double),
};

constexpr RecordField FillFields[] = {
    Field("firstOwnField", offsetof(API_FillDefaults, firstOwnField), K::Int32),
    Field("fillPrefix", offsetof(API_FillDefaults, fillPrefix), K::Int16),
    Field("fillIndex", offsetof(API_FillDefaults, fillIndex), K::Int16),
    Field("furtherShortField", offsetof(API_FillDefaults, furtherShortField), K::Int16),
    Field("furtherField", offsetof(API_FillDefaults, furtherField), K::Int32),
};

constexpr RecordField MeshFields[] = {
    Field("buildingMaterialIndex", offsetof(API_MeshDefaults, buildingMaterialIndex), K::Int16),
    Field("surfaceMaterialIndex", offsetof(API_MeshDefaults, surfaceMaterialIndex), K::Int16),
    CoveredField("surfaceMaterialSwitch", offsetof(API_MeshDefaults, surfaceMaterialSwitch),
                 K::Switch, offsetof(API_MeshDefaults, surfaceMaterialIndex)),
    Field("meshSwitch", offsetof(API_MeshDefaults, meshSwitch), K::Switch),
    Field("thickness", offsetof(API_MeshDefaults, thickness), K::Double),
    Field("secondThickness", offsetof(API_MeshDefaults, secondThickness), K::Double),
    Field("fillPrefix", offsetof(API_MeshDefaults, fillPrefix), K::Int16),
    Field("fillIndex", offsetof(API_MeshDefaults, fillIndex), K::Int16),
    Field("fillIndexSwitch", offsetof(API_MeshDefaults, fillIndexSwitch), K::Switch),
};

// Object and skylight share this list, so a field added here applies to both.
constexpr RecordField LibraryPartFields[] = {
    Field("libraryPartIndex", offsetof(API_LibraryPartDefaults, libraryPartIndex), K::Int32),
    Field("a", offsetof(API_LibraryPartDefaults, a), K::Double),
    Field("b", offsetof(API_LibraryPartDefaults, b), K::Double),
};

// The last value says whether the tool keeps a parameter list. Where it is false,
// ElementDefaults::Get answers a null list and Change ignores the memo. A new tool needs a row
// here to have defaults at all, since the constructor there goes through this table.
constexpr ToolDescription Tools[] = {
    {"wall", ElementType::Wall, WallFields, false},
    {"slab", ElementType::Slab, SlabFields, false},
    {"roof", ElementType::Roof, RoofFields, false},
    {"fill", ElementType::Fill, FillFields, false},
    {"mesh", ElementType::Mesh, MeshFields, false},
    {"object", ElementType::Object, LibraryPartFields, true},
    {"skylight", ElementType::Skylight, LibraryPartFields, true},
};

}  // namespace

std::span<const ToolDescription> AllTools() {
    return Tools;
}

// The result points into the constant table, so it stays valid for the whole run and is not to be
// deleted.
const ToolDescription* FindTool(ElementType type) {
    for (const ToolDescription& tool : Tools) {
        if (tool.type == type) {
            return &tool;
        }
    }
    return nullptr;
}

// Compares the text and not the pointers, because one side is a string_view. Case counts: "wall"
// is found, "Wall" is not.
const ToolDescription* FindTool(std::string_view name) {
    for (const ToolDescription& tool : Tools) {
        if (tool.name == name) {
            return &tool;
        }
    }
    return nullptr;
}

}  // namespace platform
