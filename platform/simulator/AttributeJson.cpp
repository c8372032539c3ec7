#include "platform/simulator/AttributeJson.hpp"

#include <cstring>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/host/HostLimits.hpp"
#include "platform/simulator/AttributeFields.hpp"
#include "platform/simulator/GuidText.hpp"
#include "platform/simulator/JsonReading.hpp"

namespace platform {

namespace {

using json = nlohmann::ordered_json;

struct TypeKey {
    AttributeType type;
    const char* key;
};

// The order sets both the order of the lists in the file and the order in which types are
// restored. The keys are part of the file format: a list under a changed key would be skipped on
// reading without an error.
constexpr TypeKey TypeKeys[] = {
    {AttributeType::Fill, "fills"},
    {AttributeType::SurfaceMaterial, "surfaceMaterials"},
    {AttributeType::BuildingMaterial, "buildingMaterials"},
    {AttributeType::Composite, "composites"},
};

template <class Entry>
json ListToJson(const std::vector<Entry>& entries) {
    // Started as an array so that no entries gives [] and not null, which ListFromJson would
    // refuse.
    json list = json::array();
    for (const Entry& entry : entries) {
        json item = json::object();
        WriteFields(EntryFields<Entry>(), &entry, item);
        list.push_back(std::move(item));
    }
    return list;
}

// A missing key is allowed and leaves the vector as it is; a key with anything but a list is an
// error.
template <class Entry>
void ListFromJson(const json& object, const char* key, std::vector<Entry>* entries) {
    auto member = object.find(key);
    if (member == object.end()) {
        return;
    }
    if (!member->is_array()) {
        throw std::runtime_error(std::string("\"") + key + "\": expected a list");
    }
    for (const json& item : *member) {
        // Zeroed first, so a member that ReadFields does not set has a defined value.
        Entry entry{};
        ReadFields(EntryFields<Entry>(), item, &entry);
        entries->push_back(entry);
    }
}

StoredAttribute AttributeFromJson(AttributeType type, const json& entry, GuidGenerator& guids) {
    if (!entry.is_object()) {
        throw std::runtime_error("expected an object");
    }
    StoredAttribute attribute;
    std::memset(&attribute.record, 0, sizeof attribute.record);
    attribute.record.header.type = type;
    const std::optional<std::int64_t> index =
        IntegerInRange(entry.value("index", json()), FirstAttributeIndex, LastAttributeIndex);
    static_assert(FirstAttributeIndex == 1 && LastAttributeIndex == 32767);
    if (!index) {
        throw std::runtime_error("\"index\": expected an integer from 1 to 32767");
    }
    attribute.record.header.index = static_cast<std::int16_t>(*index);
    if (!entry.contains("name") || !entry["name"].is_string()) {
        throw std::runtime_error("\"name\": expected a text");
    }
    attribute.name = GS::UniString(entry["name"].get<std::string>());
    if (auto guid = entry.find("guid"); guid != entry.end()) {
        std::optional<API_Guid> parsed =
            guid->is_string() ? GuidFromString(guid->get<std::string>()) : std::nullopt;
        if (!parsed) {
            throw std::runtime_error("\"guid\": expected the 36-character form");
        }
        attribute.record.header.guid = *parsed;
    } else {
        attribute.record.header.guid = guids.Next();
    }
    ReadFields(AttributeRecordFields(type), entry, &attribute.record);
    ListFromJson(entry, "fillLines", &attribute.fillLines);
    ListFromJson(entry, "linePartLengths", &attribute.linePartLengths);
    ListFromJson(entry, "symbolLines", &attribute.symbolLines);
    ListFromJson(entry, "skins", &attribute.skins);
    ListFromJson(entry, "skinLines", &attribute.skinLines);
    if (std::string why; !AttributeTables::ListsFitCounts(attribute, &why)) {
        throw std::runtime_error(why);
    }
    return attribute;
}

}  // namespace

json AttributeToJson(const StoredAttribute& attribute) {
    json entry = {{"index", attribute.Index()},
                  {"name", attribute.name.ToUtf8()},
                  {"guid", GuidToString(attribute.Guid())}};
    WriteFields(AttributeRecordFields(attribute.Type()), &attribute.record, entry);
    if (attribute.Type() == AttributeType::Fill) {
        entry["fillLines"] = ListToJson(attribute.fillLines);
        entry["linePartLengths"] = ListToJson(attribute.linePartLengths);
        entry["symbolLines"] = ListToJson(attribute.symbolLines);
    } else if (attribute.Type() == AttributeType::Composite) {
        entry["skins"] = ListToJson(attribute.skins);
        entry["skinLines"] = ListToJson(attribute.skinLines);
    }
    return entry;
}

// A type without attributes still gets its key, with an empty list.
json AttributesToJson(const AttributeTables& attributes) {
    json out = json::object();
    for (const TypeKey& typeKey : TypeKeys) {
        json list = json::array();
        for (const auto& [index, attribute] : attributes.Attributes(typeKey.type)) {
            list.push_back(AttributeToJson(attribute));
        }
        out[typeKey.key] = std::move(list);
    }
    return out;
}

// Takes the object under "attributes"; a missing type is skipped. When an attribute fails, those
// restored before it stay in the tables.
void AttributesFromJson(const json& members, AttributeTables& attributes, GuidGenerator& guids) {
    if (!members.is_object()) {
        throw std::runtime_error("\"attributes\": expected an object");
    }
    for (const TypeKey& typeKey : TypeKeys) {
        auto list = members.find(typeKey.key);
        if (list == members.end()) {
            continue;
        }
        if (!list->is_array()) {
            throw std::runtime_error(std::string("\"attributes.") + typeKey.key +
                                     "\": expected a list");
        }
        for (std::size_t i = 0; i < list->size(); ++i) {
            try {
                attributes.Restore(AttributeFromJson(typeKey.type, (*list)[i], guids));
            } catch (const std::exception& error) {
                // Puts the place before the reason, counting from 0: a bad index in the third fill
                // starts with "attributes.fills[2]: ". Errors from the JSON library and from
                // Restore are wrapped the same way.
                throw std::runtime_error(std::string("attributes.") + typeKey.key + "[" +
                                         std::to_string(i) + "]: " + error.what());
            }
        }
    }
}

}  // namespace platform
