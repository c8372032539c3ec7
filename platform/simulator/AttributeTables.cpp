#include "platform/simulator/AttributeTables.hpp"

#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <stdexcept>

#include "platform/host/FixedText.hpp"
#include "platform/host/Handle.hpp"
#include "platform/host/HostLimits.hpp"
#include "platform/simulator/AttributeFields.hpp"
#include "platform/simulator/GuidText.hpp"

namespace platform {

namespace {

static_assert(LongestNameUnits == 255 && FirstAttributeIndex == 1 && LastAttributeIndex == 32767,
              "the refusals below state the limits");

// The pointer wins over the fixed name field when both are set; the field's text counts only when
// nameText is null.
GS::UniString HeaderName(const API_AttributeHeader& header) {
    return header.nameText != nullptr ? *header.nameText : FixedFieldText(header.name);
}

// Copies the entries of a list; false when the handle is not a whole number of entries.
template <class Entry>
bool CopyList(GS::Handle list, std::vector<Entry>* entries) {
    if (GS::HandleSize(list) % sizeof(Entry) != 0) {
        return false;
    }
    const Entry* items = GS::HandleItems<Entry>(list);
    entries->assign(items, items + GS::HandleItemCount<Entry>(list));
    return true;
}

bool Refuse(std::string* why, std::string reason) {
    if (why != nullptr) {
        *why = std::move(reason);
    }
    return false;
}

bool CheckFillLists(const API_FilltypeType& fill, const StoredAttribute* stored, std::string* why) {
    switch (fill.subtype) {
        case VectorFillSubtype: {
            if (stored->fillLines.size() != static_cast<std::size_t>(fill.lineCount)) {
                return Refuse(why, "the fill-line list does not hold lineCount entries");
            }
            // Part offsets and counts are measured in single doubles, two to each line-part entry.
            // Three entries give 6 doubles: offset 4 with count 2 ends at 6 and fits, offset 5
            // with count 2 ends at 7 and is refused.
            const std::size_t doubles = 2 * stored->linePartLengths.size();
            for (const API_FillLineEntry& line : stored->fillLines) {
                if (line.partCount < 0 || line.partOffset < 0 ||
                    static_cast<std::size_t>(line.partOffset) +
                            static_cast<std::size_t>(line.partCount) >
                        doubles) {
                    return Refuse(why, "a fill line's parts lie outside the line-part list");
                }
            }
            return true;
        }
        case SymbolFillSubtype:
            if (stored->symbolLines.size() != static_cast<std::size_t>(fill.lineCount)) {
                return Refuse(why, "the symbol-line list does not hold lineCount entries");
            }
            return true;
        case ImageFillSubtype:
            return true;
        default:
            return Refuse(why, "unknown fill subtype " + std::to_string(fill.subtype));
    }
}

// Copies just the lists that the subtype uses, so handles set for another subtype are ignored. An
// unknown subtype copies nothing and is refused by the closing CheckFillLists.
bool CopyFillLists(const API_FilltypeType& fill, const API_AttributeDefinitions& lists,
                   StoredAttribute* stored, std::string* why) {
    if (fill.subtype == VectorFillSubtype &&
        (!CopyList(lists.fillLines, &stored->fillLines) ||
         !CopyList(lists.linePartLengths, &stored->linePartLengths))) {
        return Refuse(why, "a fill list is not a whole number of entries");
    }
    if (fill.subtype == SymbolFillSubtype && !CopyList(lists.symbolLines, &stored->symbolLines)) {
        return Refuse(why, "the symbol-line list is not a whole number of entries");
    }
    return CheckFillLists(fill, stored, why);
}

bool CheckCompositeLists(const API_CompWallType& composite, const StoredAttribute* stored,
                         std::string* why) {
    if (composite.skinCount < 0 ||
        stored->skins.size() != static_cast<std::size_t>(composite.skinCount)) {
        return Refuse(why, "the skin list does not hold skinCount entries");
    }
    if (stored->skinLines.size() != SkinLineCount(stored->skins.size())) {
        return Refuse(why, "the skin-line list does not hold skinCount + 1 entries");
    }
    return true;
}

bool CopyCompositeLists(const API_CompWallType& composite, const API_AttributeDefinitions& lists,
                        StoredAttribute* stored, std::string* why) {
    if (!CopyList(lists.skins, &stored->skins) || !CopyList(lists.skinLines, &stored->skinLines)) {
        return Refuse(why, "a composite list is not a whole number of entries");
    }
    return CheckCompositeLists(composite, stored, why);
}

// The attribute as it would be stored, with the lists its kind uses; false when the record or
// its lists do not fit together.
bool BuildStored(const API_AttributeRecord& record, const API_AttributeDefinitions* definitions,
                 const GS::UniString& name, StoredAttribute* stored, std::string* why) {
    // The whole record is copied first, then the pointers to the caller's name and texture image
    // are taken out, since the caller may free both. The name lives on in stored->name alone, so
    // the cleared field cannot disagree with it.
    stored->record = record;
    stored->name = name;
    API_AttributeHeader& header = stored->record.header;
    header.nameText = nullptr;
    std::memset(header.name, 0, sizeof header.name);
    const API_AttributeDefinitions lists =
        definitions != nullptr ? *definitions : API_AttributeDefinitions{};
    switch (header.type) {
        case AttributeType::Fill:
            stored->record.fill.texture.image = nullptr;
            return CopyFillLists(record.fill, lists, stored, why);
        case AttributeType::SurfaceMaterial:
            stored->record.material.texture.image = nullptr;
            return true;
        case AttributeType::Composite:
            return CopyCompositeLists(record.composite, lists, stored, why);
        case AttributeType::BuildingMaterial:
            return true;
    }
    return Refuse(why, "unknown attribute type");
}

// Checks what every create, overwrite and search needs: a record of a known type and a name.
bool CheckHeader(const API_AttributeHeader* header, GS::UniString* name, std::string* why) {
    if (header == nullptr) {
        return Refuse(why, "no record");
    }
    if (!IsAttributeType(header->type)) {
        return Refuse(why,
                      "unknown attribute type " + std::to_string(static_cast<int>(header->type)));
    }
    *name = HeaderName(*header);
    if (name->IsEmpty()) {
        return Refuse(why, "empty name");
    }
    if (name->Units().size() > LongestNameUnits) {
        return Refuse(why, "name longer than 255 UTF-16 units");
    }
    return true;
}

void WriteIdentity(const StoredAttribute& stored, API_AttributeHeader* header) {
    header->index = stored.Index();
    header->guid = stored.Guid();
}

}  // namespace

GSErrCode AttributeTables::Create(API_AttributeRecord* record,
                                  const API_AttributeDefinitions* definitions, GuidGenerator& guids,
                                  std::string* why) {
    GS::UniString name;
    if (!CheckHeader(record == nullptr ? nullptr : &record->header, &name, why)) {
        return ErrBadParameter;
    }
    TypeTable& table = *TableOf(record->header.type);
    if (auto existing = table.byName.find(name.Units()); existing != table.byName.end()) {
        WriteIdentity(*existing->second, &record->header);
        return ErrAttributeExists;
    }
    StoredAttribute stored;
    if (!BuildStored(*record, definitions, name, &stored, why)) {
        return ErrBadParameter;
    }
    if (table.highestIndex == LastAttributeIndex) {
        Refuse(why, "no index left for the type");
        return ErrTableFull;
    }
    stored.record.header.index = ++table.highestIndex;
    // A loaded project may hold the GUIDs a generator of the same seed gives.
    do {
        stored.record.header.guid = guids.Next();
    } while (!guidsInUse.insert(stored.Guid()).second);
    WriteIdentity(stored, &record->header);
    const std::int16_t index = stored.Index();
    StoredAttribute& kept = table.byIndex.emplace(index, std::move(stored)).first->second;
    table.byName.emplace(name.Units(), &kept);
    AttachTextureImage(record);
    return NoError;
}

GSErrCode AttributeTables::Overwrite(API_AttributeRecord* record,
                                     const API_AttributeDefinitions* definitions,
                                     std::string* why) {
    GS::UniString name;
    if (!CheckHeader(record == nullptr ? nullptr : &record->header, &name, why)) {
        return ErrBadParameter;
    }
    TypeTable& table = *TableOf(record->header.type);
    auto existing = table.byName.find(name.Units());
    if (existing == table.byName.end()) {
        Refuse(why, "no attribute of that type and name");
        return ErrNotFound;
    }
    // The new content is built apart from the table, so a refusal leaves the existing attribute as
    // it was.
    StoredAttribute& target = *existing->second;
    StoredAttribute stored;
    if (!BuildStored(*record, definitions, name, &stored, why)) {
        return ErrBadParameter;
    }
    stored.record.header.index = target.Index();
    stored.record.header.guid = target.Guid();
    // Assigning into the existing node keeps its address, so the pointer in byName still leads to
    // it. The key there stays right too, because the attribute was found by that very name.
    target = std::move(stored);
    WriteIdentity(target, &record->header);
    AttachTextureImage(record);
    return NoError;
}

GSErrCode AttributeTables::Search(API_AttributeHeader* header) const {
    GS::UniString name;
    if (!CheckHeader(header, &name, nullptr)) {
        return ErrBadParameter;
    }
    const StoredAttribute* found = Find(header->type, name);
    if (found == nullptr) {
        return ErrNotFound;
    }
    WriteIdentity(*found, header);
    return NoError;
}

// Runs the list checks of a create on an attribute already filled, handing it in both for its
// counts and for its lists. Restore does not call it, so a loader that wants the lists checked
// asks here first.
bool AttributeTables::ListsFitCounts(const StoredAttribute& attribute, std::string* why) {
    switch (attribute.Type()) {
        case AttributeType::Fill:
            return CheckFillLists(attribute.record.fill, &attribute, why);
        case AttributeType::Composite:
            return CheckCompositeLists(attribute.record.composite, &attribute, why);
        case AttributeType::SurfaceMaterial:
        case AttributeType::BuildingMaterial:
            return true;
    }
    return Refuse(why, "unknown attribute type");
}

GSErrCode AttributeTables::ReleaseDefinitions(API_AttributeDefinitions* definitions) {
    if (definitions == nullptr) {
        return ErrBadParameter;
    }
    for (GS::Handle list : {definitions->fillLines, definitions->linePartLengths,
                            definitions->symbolLines, definitions->skins, definitions->skinLines}) {
        GS::DisposeHandle(list);
    }
    *definitions = {};
    return NoError;
}

const StoredAttribute* AttributeTables::Find(AttributeType type, const GS::UniString& name) const {
    const TypeTable* table = TableOf(type);
    if (table == nullptr) {
        return nullptr;
    }
    auto found = table->byName.find(name.Units());
    return found == table->byName.end() ? nullptr : found->second;
}

const StoredAttribute* AttributeTables::Find(AttributeType type, std::int16_t index) const {
    const TypeTable* table = TableOf(type);
    if (table == nullptr) {
        return nullptr;
    }
    auto found = table->byIndex.find(index);
    return found == table->byIndex.end() ? nullptr : &found->second;
}

const AttributeTables::Table& AttributeTables::Attributes(AttributeType type) const {
    static const Table none;
    const TypeTable* table = TableOf(type);
    return table == nullptr ? none : table->byIndex;
}

void AttributeTables::Restore(StoredAttribute attribute) {
    TypeTable* table = TableOf(attribute.Type());
    const std::string what =
        std::string(AttributeTypeName(attribute.Type())) + " \"" + attribute.name.ToUtf8() + "\"";
    if (table == nullptr) {
        throw std::runtime_error("attribute of unknown type " +
                                 std::to_string(static_cast<int>(attribute.Type())));
    }
    if (attribute.Index() < FirstAttributeIndex) {
        throw std::runtime_error(what + ": index " + std::to_string(attribute.Index()) +
                                 " is not 1 to 32767");
    }
    if (attribute.name.IsEmpty()) {
        throw std::runtime_error(what + ": the name is empty");
    }
    if (table->byIndex.contains(attribute.Index())) {
        throw std::runtime_error(what + ": index " + std::to_string(attribute.Index()) +
                                 " is taken");
    }
    if (attribute.name.Units().size() > LongestNameUnits) {
        throw std::runtime_error(what + ": the name is longer than 255 UTF-16 units");
    }
    if (table->byName.contains(attribute.name.Units())) {
        throw std::runtime_error(what + ": the name is taken");
    }
    // The null GUID is none, which any number of attributes may have.
    if (attribute.Guid() != API_Guid{} && !guidsInUse.insert(attribute.Guid()).second) {
        throw std::runtime_error(what + ": the GUID is taken");
    }
    attribute.record.header.nameText = nullptr;
    table->highestIndex = std::max(table->highestIndex, attribute.Index());
    const std::int16_t index = attribute.Index();
    const std::u16string name = attribute.name.Units();
    StoredAttribute& kept = table->byIndex.emplace(index, std::move(attribute)).first->second;
    table->byName.emplace(name, &kept);
}

std::size_t AttributeTables::GuidHash::operator()(const API_Guid& guid) const {
    static_assert(sizeof(API_Guid) == 16);
    std::uint64_t words[2];
    std::memcpy(words, &guid, sizeof words);
    return std::hash<std::uint64_t>()(words[0] ^ (words[1] * 0x9E3779B97F4A7C15ULL));
}

// tables[type] makes an empty table on first use, so even a call that is refused later can leave
// one behind. To the readers it looks the same as no table.
AttributeTables::TypeTable* AttributeTables::TableOf(AttributeType type) {
    return IsAttributeType(type) ? &tables[type] : nullptr;
}

const AttributeTables::TypeTable* AttributeTables::TableOf(AttributeType type) const {
    // A const look-up cannot add a table, so a known type without one gets this shared empty
    // table; null is left for unknown types alone.
    static const TypeTable empty;
    if (!IsAttributeType(type)) {
        return nullptr;
    }
    auto found = tables.find(type);
    return found == tables.end() ? &empty : &found->second;
}

// Touches just the caller's record, after Create or Overwrite has made its stored copy, so that
// copy holds no image pointer. An image the caller brought along stays in place.
void AttributeTables::AttachTextureImage(API_AttributeRecord* record) const {
    if (attachTextureImages && record->header.type == AttributeType::SurfaceMaterial &&
        record->material.texture.image == nullptr) {
        // Handed over to the caller, who deletes it.
        record->material.texture.image =
            std::make_unique<API_TextureImage>(FixedFieldText(record->material.texture.name))
                .release();
    }
}

}  // namespace platform
