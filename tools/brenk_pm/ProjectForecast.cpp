/*
 * Loads the saved project into a simulated host, takes a JSON snapshot of its fills, surface
 * materials, building materials and composites, runs the imports of the newer catalogue against
 * that host and compares each snapshot with the record found afterwards. RecordValues gives both
 * sides of the comparison the same shape, with references turned from indexes into names. The
 * snapshot has to be complete before the first import, because the imports write into the same
 * tables it is read from. CatalogueHas then decides, by kind and name, whether an attribute is
 * compared, listed as gone or passed over.
 */
#include "tools/brenk_pm/ProjectForecast.hpp"

#include <exception>
#include <memory>
#include <optional>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "attribute_creation/VariationImport.hpp"
#include "catalogue_diff/EntryFields.hpp"
#include "platform/host/HostLimits.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/simulator/AttributeJson.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"
#include "support/EchoText.hpp"
#include "support/TextConversion.hpp"

namespace brenk::tools {

namespace {

namespace ac = valkor::ac;
using catalogue_diff::EntryKind;
using catalogue_diff::Json;
using platform::AttributeType;

struct KindOfType {
    AttributeType type;
    EntryKind kind;
};

// In the order the project file lists them.
constexpr KindOfType kKinds[] = {{AttributeType::Fill, EntryKind::Fill},
                                 {AttributeType::SurfaceMaterial, EntryKind::SurfaceMaterial},
                                 {AttributeType::BuildingMaterial, EntryKind::BuildingMaterial},
                                 {AttributeType::Composite, EntryKind::Composite}};

// The record fields that hold another attribute's index, and the name the catalogue gives them.
struct Reference {
    // `field` is the key in the record's JSON, and `name` the key that replaces it once the index
    // has become a name.
    const char* field;
    AttributeType referenced;
    const char* name;
};

// RecordValues passes these entries on one by one, so an entry added here takes effect only when
// it is added there too.
constexpr Reference kRecordReferences[] = {
    {"fillIndex", AttributeType::Fill, "fill"},
    {"cutFillIndex", AttributeType::Fill, "cutFill"},
    {"cutMaterialIndex", AttributeType::SurfaceMaterial, "cutMaterial"},
};
constexpr Reference kSkinReference = {"buildingMaterialIndex", AttributeType::BuildingMaterial,
                                      "buildingMaterial"};

// An index as the name of the project's attribute it points at, null for none; an index that
// names no attribute of the project stays a number.
Json Named(const platform::AttributeTables& tables, AttributeType type, const Json& index) {
    // A value that is not an integer has no attribute to look up and passes through unchanged.
    if (!index.is_number_integer()) {
        return index;
    }
    if (index.get<int>() < platform::FirstAttributeIndex) {
        return nullptr;
    }
    // The look-up goes to the tables as they are at this moment, so the same index can give
    // another name after an import than it gave before.
    const platform::StoredAttribute* found =
        tables.Find(type, static_cast<std::int16_t>(index.get<int>()));
    return found ? Json(found->name.ToUtf8()) : index;
}

// Builds a new object, because the matched keys change along with their values. With a fill named
// "Brick" at index 7, {"cutFillIndex": 7} becomes {"cutFill": "Brick"}; keys without a reference
// are copied as they are.
Json WithNamedReferences(const platform::AttributeTables& tables, const Json& object,
                         std::initializer_list<Reference> references) {
    Json named = Json::object();
    for (const auto& [key, value] : object.items()) {
        bool renamed = false;
        for (const Reference& reference : references) {
            if (key == reference.field) {
                named[reference.name] = Named(tables, reference.referenced, value);
                renamed = true;
            }
        }
        if (!renamed) {
            named[key] = value;
        }
    }
    return named;
}

// The record as the comparison sees it: without what the project gives it (index, name, GUID),
// references by name.
Json RecordValues(const platform::AttributeTables& tables,
                  const platform::StoredAttribute& stored) {
    Json record = platform::AttributeToJson(stored);
    // These three would differ or repeat what ProjectAttribute already holds, and only the
    // remaining fields are to count as changes.
    for (const char* key : {"index", "name", "guid"}) {
        record.erase(key);
    }
    Json values = WithNamedReferences(
        tables, record, {kRecordReferences[0], kRecordReferences[1], kRecordReferences[2]});
    // Skins are objects nested in an array, which the pass over the top level copies whole, so
    // their references need a pass of their own. A record without skins skips it.
    if (auto skins = values.find("skins"); skins != values.end()) {
        for (Json& skin : *skins) {
            skin = WithNamedReferences(tables, skin, {kSkinReference});
        }
    }
    return values;
}

// Only kind and name are compared. The project's index plays no part, so an attribute is
// recognised whatever index the project gave it.
bool CatalogueHas(const ac::AttributeDatabase& attributes, AttributeType type,
                  const std::wstring& name) {
    switch (type) {
        case AttributeType::Fill:
            return attributes.FindFill(name) != nullptr;
        case AttributeType::SurfaceMaterial:
            return attributes.FindSurfaceMaterial(name) != nullptr;
        case AttributeType::BuildingMaterial:
            return attributes.FindBuildingMaterial(name) != nullptr;
        case AttributeType::Composite:
            return attributes.FindComposite(name) != nullptr;
    }
    // Reached only by a type outside the four cases; kKinds supplies none.
    return false;
}

// One project attribute as it stood before the creates; `values` is the left side of the later
// comparison.
struct ProjectAttribute {
    AttributeType type;
    EntryKind kind;
    std::int16_t index;
    std::string name;
    Json values;
};

// Every attribute the catalogue's variations name, each once, in the order of their variations.
std::vector<std::shared_ptr<ac::Attribute>> NamedAttributes(
    const catalogue_diff::LoadedCatalogue& catalogue) {
    std::vector<std::shared_ptr<ac::Attribute>> named;
    // Holds addresses, so an attribute shared by several variations is taken once, while two
    // separate attributes with equal names both stay.
    std::unordered_set<const ac::Attribute*> seen;
    std::vector<std::shared_ptr<ac::Attribute>> collected;
    std::ostringstream missingNames;
    for (const auto& variation : catalogue.Products().GetVariations()) {
        collected.clear();
        variation->CollectAttributes(catalogue.Attributes(), collected, missingNames);
        for (auto& attribute : collected) {
            // The address is read before the pointer is moved from; `second` is false when an
            // earlier variation already brought this attribute.
            if (seen.insert(attribute.get()).second) {
                named.push_back(std::move(attribute));
            }
        }
    }
    return named;
}

}  // namespace

std::vector<catalogue_diff::ProjectChange> ForecastProject(
    const std::string& projectFile, const catalogue_diff::LoadedCatalogue& before,
    const catalogue_diff::LoadedCatalogue& after, std::ostream& notes) {
    platform::SimulatedArchiCAD host;
    host.LoadProject(projectFile);
    // A reference into the host and not a copy: after the imports it shows the changed records.
    const platform::AttributeTables& tables = host.Project().attributes;

    // Values are taken now, with references already resolved to names, so that later writes to the
    // tables cannot reach them.
    std::vector<ProjectAttribute> attributes;
    for (const KindOfType& kind : kKinds) {
        for (const auto& [index, stored] : tables.Attributes(kind.type)) {
            attributes.push_back(
                {kind.type, kind.kind, index, stored.name.ToUtf8(), RecordValues(tables, stored)});
        }
    }

    {
        // ImportCollectedAttributes takes no host argument; it works on the host installed here,
        // which is why the scope has to enclose the loop.
        const platform::HostScope scope(host);
        // One attribute at a time, so that one the create would fail at leaves the others to be
        // told.
        for (const auto& attribute : NamedAttributes(after)) {
            std::ostringstream refusals;
            try {
                ImportCollectedAttributes({attribute}, refusals);
            } catch (const std::exception& error) {
                notes << "A create would fail at "
                      << valkor::EchoText(valkor::ToUtf8(attribute->name)) << ": "
                      << valkor::EscapeControls(error.what()) << "\n";
            }
            // Outside the try block, so that refusals written before an exception are still passed
            // on, after the line about the failure.
            notes << refusals.str();
        }
    }

    std::vector<catalogue_diff::ProjectChange> changes;
    std::vector<catalogue_diff::ProjectChange> gone;
    for (const ProjectAttribute& attribute : attributes) {
        const std::wstring name = valkor::ToWide(attribute.name);
        // Missing from `after` but present in `before` means gone. Missing from both means the
        // attribute belongs to neither catalogue, and nothing is said about it.
        if (!CatalogueHas(after.Attributes(), attribute.type, name)) {
            if (CatalogueHas(before.Attributes(), attribute.type, name)) {
                gone.push_back({attribute.kind,
                                attribute.name,
                                attribute.index,
                                {{"name", Json(attribute.name), Json(nullptr), {}}},
                                true});
            }
            continue;
        }
        // Looked up by the index from the snapshot, so the comparison stays with the same project
        // record.
        const platform::StoredAttribute* now = tables.Find(attribute.type, attribute.index);
        if (!now) {
            continue;
        }
        std::vector<catalogue_diff::FieldChange> fields;
        catalogue_diff::CompareFields(attribute.values, RecordValues(tables, *now), "", fields);
        // A record the imports left with equal values gives no fields and is not listed.
        if (!fields.empty()) {
            changes.push_back(
                {attribute.kind, attribute.name, attribute.index, std::move(fields), false});
        }
    }
    // Appended last, so overwritten attributes come before the gone ones, with the project's order
    // kept inside each group.
    for (auto& change : gone) {
        changes.push_back(std::move(change));
    }
    return changes;
}

}  // namespace brenk::tools
