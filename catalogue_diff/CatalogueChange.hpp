#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue_diff/LoadedCatalogue.hpp"

namespace brenk::catalogue_diff {

using Json = nlohmann::ordered_json;

// What a change is about: the four levels of the product tree (by identifier) and the four
// attribute kinds (by name, the identity the add-on finds them by in a project).
enum class EntryKind {
    Type,
    Family,
    Product,
    Variation,
    Fill,
    SurfaceMaterial,
    BuildingMaterial,
    Composite
};

// "type", "family", "product", "variation", "fill", "surfaceMaterial", "buildingMaterial",
// "composite".
std::string_view KindName(EntryKind kind);
bool IsAttributeKind(EntryKind kind);

enum class ChangeKind {
    Added,
    Removed,
    Changed,
    // Unchanged itself, but what it refers to (or what a create of it makes) changed.
    Affected,
};

// "added", "removed", "changed", "affected".
std::string_view ChangeName(ChangeKind change);

// One field old → new; null stands for a side that lacks it. `note` says, for the text alone,
// what happened to the entry a reference names when the reference itself stayed (an affected
// entry's cause: "changed", "added", ...).
struct FieldChange {
    std::string field;
    Json before;
    Json after;
    std::string note;
};

struct Change {
    EntryKind kind = EntryKind::Type;
    // The identifier of a tree entry or the name of an attribute, UTF-8.
    std::string key;
    ChangeKind change = ChangeKind::Changed;
    std::vector<FieldChange> fields;
    std::optional<Place> before;
    std::optional<Place> after;
};

// A project attribute that a create from the new catalogue would overwrite, with each field of
// the project's own record that would change; or one of the manufacturer's (the old catalogue
// has its kind and name) that the new catalogue no longer has, whose one field is its "name",
// null in the new catalogue.
struct ProjectChange {
    EntryKind kind = EntryKind::Fill;
    std::string name;
    std::int16_t index = 0;
    std::vector<FieldChange> fields;
    bool goneFromCatalogue = false;
};

struct DiffReport {
    // By kind in EntryKind's order, then added, removed, changed, affected, each in file order.
    std::vector<Change> changes;
    // Set when a project was compared: its file as the command was given it.
    std::optional<std::string> projectFile;
    std::vector<ProjectChange> project;

    bool Empty() const { return changes.empty() && project.empty(); }
};

}  // namespace brenk::catalogue_diff
