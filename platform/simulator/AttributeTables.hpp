#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "platform/host/AttributeRecords.hpp"
#include "platform/host/GSErrCode.hpp"
#include "platform/host/Guid.hpp"
#include "platform/host/UniString.hpp"
#include "platform/host/ZeroFilled.hpp"
#include "platform/simulator/GuidText.hpp"

namespace platform {

// An attribute as the project keeps it: a copy of the record (header with type, index, flags
// and GUID; no name pointer, empty name field, no texture image) and copies of the lists of
// its kind (fills: fill lines, line parts, symbol lines; composites: skins, skin lines).
struct StoredAttribute {
    API_AttributeRecord record = ZeroFilled<API_AttributeRecord>();
    GS::UniString name;
    std::vector<API_FillLineEntry> fillLines;
    std::vector<API_LinePartLength> linePartLengths;
    std::vector<API_SymbolLineEntry> symbolLines;
    std::vector<API_SkinEntry> skins;
    std::vector<API_SkinLineEntry> skinLines;

    AttributeType Type() const { return record.header.type; }
    std::int16_t Index() const { return record.header.index; }
    const API_Guid& Guid() const { return record.header.guid; }
};

// The project's attribute tables, one per type: indexes from 1 upwards per type, names unique
// per type and found through a hash index.
class AttributeTables {
public:
    using Table = std::map<std::int16_t, StoredAttribute>;

    AttributeTables() = default;
    // Moved, never copied: the name index points into the tables' own nodes.
    AttributeTables(AttributeTables&&) = default;
    AttributeTables& operator=(AttributeTables&&) = default;
    AttributeTables(const AttributeTables&) = delete;
    AttributeTables& operator=(const AttributeTables&) = delete;

    // Host create: see platform::Host::CreateAttribute. A refused record (bad type, empty
    // name, lists that do not match the record's counts) answers ErrBadParameter with the
    // reason in *why; so does a name longer than the host's name field holds. New attributes get
    // the next index of their type and a GUID from guids that no attribute of the project has.
    GSErrCode Create(API_AttributeRecord* record, const API_AttributeDefinitions* definitions,
                     GuidGenerator& guids, std::string* why = nullptr);
    // Host overwrite; a missing attribute answers ErrNotFound.
    GSErrCode Overwrite(API_AttributeRecord* record, const API_AttributeDefinitions* definitions,
                        std::string* why = nullptr);
    // Host search; a missing attribute answers ErrNotFound and leaves the header alone.
    GSErrCode Search(API_AttributeHeader* header) const;
    // Host release of a definition block.
    static GSErrCode ReleaseDefinitions(API_AttributeDefinitions* definitions);
    // Whether the attribute's lists hold as many entries as its record's counts say (and a fill
    // line's parts lie inside the line-part list), as a create demands; false with the reason in
    // *why otherwise.
    static bool ListsFitCounts(const StoredAttribute& attribute, std::string* why);

    // Surface materials created or overwritten get a texture image attached when their
    // record has none (on by default).
    void SetAttachTextureImages(bool attach) { attachTextureImages = attach; }

    const StoredAttribute* Find(AttributeType type, const GS::UniString& name) const;
    const StoredAttribute* Find(AttributeType type, std::int16_t index) const;
    // The attributes of a type in index order (empty for a type that is none).
    const Table& Attributes(AttributeType type) const;
    std::size_t Count(AttributeType type) const { return Attributes(type).size(); }

    // Puts an attribute in as it is, with its index and GUID (loading a project). Throws
    // std::runtime_error for a bad type, an index outside 1..32767, a name longer than the host's
    // field holds, an index or name its type already holds, or a GUID the project holds.
    void Restore(StoredAttribute attribute);

private:
    struct TypeTable {
        Table byIndex;
        // Straight to the stored attribute (map nodes never move), so that a search by name
        // costs one hash look-up however many attributes the type holds.
        std::unordered_map<std::u16string, StoredAttribute*> byName;
        std::int16_t highestIndex = 0;
    };

    TypeTable* TableOf(AttributeType type);
    const TypeTable* TableOf(AttributeType type) const;
    void AttachTextureImage(API_AttributeRecord* record) const;

    std::map<AttributeType, TypeTable> tables;
    // A GUID's 16 bytes as two words, hashed as they are (random GUIDs are spread already).
    struct GuidHash {
        std::size_t operator()(const API_Guid& guid) const;
    };

    // Of every type: a GUID names one attribute of the project.
    std::unordered_set<API_Guid, GuidHash> guidsInUse;
    bool attachTextureImages = true;
};

}  // namespace platform
