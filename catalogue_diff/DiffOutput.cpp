/*
 * Renders a finished DiffReport either as text for a terminal or as one JSON document, and
 * compares nothing itself. The text walks the changes once per kind to group them under headings,
 * while the JSON keeps them in one flat list in the report's order. Both take their totals from
 * the same counting pass, so the two summaries agree. Nothing is kept between calls.
 */
#include "catalogue_diff/DiffOutput.hpp"

#include <array>
#include <cstddef>
#include <map>

#include "support/EchoText.hpp"

namespace brenk::catalogue_diff {

namespace {

// Sets the order of the groups in the text. A kind left out here would vanish from the text and
// from "byKind", though its changes would still count in the totals by change.
constexpr std::array kKinds = {
    EntryKind::Type, EntryKind::Family,          EntryKind::Product,          EntryKind::Variation,
    EntryKind::Fill, EntryKind::SurfaceMaterial, EntryKind::BuildingMaterial, EntryKind::Composite};
// Sets the order of the counts in the summary line. A change kind missing here would be dropped
// from both summaries.
constexpr std::array kChanges = {ChangeKind::Added, ChangeKind::Removed, ChangeKind::Changed,
                                 ChangeKind::Affected};

const char* Heading(EntryKind kind) {
    switch (kind) {
        case EntryKind::Type:
            return "Product types";
        case EntryKind::Family:
            return "Product families";
        case EntryKind::Product:
            return "Products";
        case EntryKind::Variation:
            return "Variations";
        case EntryKind::Fill:
            return "Fills";
        case EntryKind::SurfaceMaterial:
            return "Surface materials";
        case EntryKind::BuildingMaterial:
            return "Building materials";
        case EntryKind::Composite:
            return "Composites";
    }
    // Reached only by a value outside the cases above. The switch has no default, so a compiler
    // can warn when a new kind lacks a heading.
    return "?";
}

// Indent -1 keeps the value on one line, which the line-based text relies on. Non-ASCII letters
// stay as they are, and invalid UTF-8 is replaced, where the default handler would throw in the
// middle of a report.
std::string Value(const Json& value) {
    return value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Tree entries by their identifier as it stands, attributes by their name as a JSON string.
std::string Key(EntryKind kind, const std::string& key) {
    return IsAttributeKind(kind) ? Value(Json(key)) : valkor::EchoText(key);
}

std::string PlaceText(const std::optional<Place>& place) {
    return place ? valkor::EscapeControls(place->file) + ":" + std::to_string(place->line) : "-";
}

// A side without a place becomes null instead of a missing member, so a reader finds both "old"
// and "new" on each change.
Json PlaceJson(const std::optional<Place>& place) {
    return place ? Json{{"file", place->file}, {"line", place->line}} : Json(nullptr);
}

// The line above already shows the entry's key, so a rename names only the other side: an added
// "B" whose field "name" goes from "A" to "B" reads: renamed from "A". In a changed or affected
// entry, a field "name" is written like other fields.
std::string FieldLine(const FieldChange& field, ChangeKind change) {
    if (field.field == "name" && change == ChangeKind::Added) {
        return "renamed from " + Value(field.before);
    }
    if (field.field == "name" && change == ChangeKind::Removed) {
        return "renamed to " + Value(field.after);
    }
    // The note stands in for the arrow only where both values are equal, since an arrow would then
    // show the same value twice. Where they differ, the text leaves the note out.
    if (!field.note.empty() && field.before == field.after) {
        return field.field + ": " + Value(field.after) + " (" + field.note + ")";
    }
    return field.field + ": " + Value(field.before) + " → " + Value(field.after);
}

// The maps hold only what was met while counting, so a missing key means zero and readers look up
// with find.
struct Counts {
    std::map<ChangeKind, std::size_t> byChange;
    std::map<EntryKind, std::map<ChangeKind, std::size_t>> byKind;
    std::size_t projectChanged = 0;
    std::size_t projectGone = 0;
};

Counts CountsOf(const DiffReport& report) {
    Counts counts;
    for (const Change& change : report.changes) {
        ++counts.byChange[change.change];
        ++counts.byKind[change.kind][change.change];
    }
    for (const ProjectChange& change : report.project) {
        // The conditional yields the counter itself, not a copy, so the increment lands in exactly
        // one of the two.
        ++(change.goneFromCatalogue ? counts.projectGone : counts.projectChanged);
    }
    return counts;
}

// Change kinds that did not occur are left out, so the comma goes before a part only when one
// already stands.
std::string SummaryLine(const DiffReport& report) {
    const Counts counts = CountsOf(report);
    std::string line = "Summary: ";
    if (report.changes.empty()) {
        line += "the catalogues mean the same";
    } else {
        std::string parts;
        for (const ChangeKind change : kChanges) {
            const auto found = counts.byChange.find(change);
            if (found != counts.byChange.end()) {
                parts += (parts.empty() ? "" : ", ") + std::to_string(found->second) + " " +
                         std::string(ChangeName(change));
            }
        }
        line += parts;
    }
    // Depends on the file being given, not on the list having entries, so an unaffected project
    // still gets its zeros. With one changed and none gone it reads "; the project: 1 attribute a
    // create would change, 0 no longer in the catalogue".
    if (report.projectFile) {
        line += "; the project: " + std::to_string(counts.projectChanged) +
                (counts.projectChanged == 1 ? " attribute" : " attributes") +
                " a create would change, " + std::to_string(counts.projectGone) +
                " no longer in the catalogue";
    }
    return line + "\n";
}

}  // namespace

std::string DiffText(const DiffReport& report) {
    std::string text;
    for (const EntryKind kind : kKinds) {
        bool headed = false;
        // A full pass for each kind groups the changes whatever order the report has, and keeps
        // the report's order within a group.
        for (const Change& change : report.changes) {
            if (change.kind != kind) {
                continue;
            }
            // The heading waits for the first match, so a kind without changes leaves no empty
            // heading.
            if (!headed) {
                text += std::string(Heading(kind)) + "\n";
                headed = true;
            }
            text += "  " + std::string(ChangeName(change.change)) + " " + Key(kind, change.key) +
                    "  " + PlaceText(change.before) + " → " + PlaceText(change.after) + "\n";
            for (const FieldChange& field : change.fields) {
                text += "    " + FieldLine(field, change.change) + "\n";
            }
        }
    }
    if (report.projectFile) {
        text += "Project " + valkor::EscapeControls(*report.projectFile) +
                (report.project.empty() ? ": a create from the new catalogue changes nothing\n"
                                        : ": what a create from the new catalogue would change\n");
        for (const ProjectChange& change : report.project) {
            text += "  " + std::string(KindName(change.kind)) + " " + Value(Json(change.name)) +
                    " (index " + std::to_string(change.index) + ")" +
                    (change.goneFromCatalogue ? ": no longer in the new catalogue" : "") + "\n";
            // The line just written says all there is to say in the text about an entry that is
            // gone.
            if (change.goneFromCatalogue) {
                continue;
            }
            // The left value is the project's own, the right one comes from the new catalogue.
            for (const FieldChange& field : change.fields) {
                text += "    " + field.field + ": " + Value(field.before) + " → " +
                        Value(field.after) + "\n";
            }
        }
    }
    return text + SummaryLine(report);
}

Json DiffJson(const DiffReport& report) {
    // Starts as an explicit array, because a default Json is null and an empty list would
    // otherwise be written as null instead of [].
    Json changes = Json::array();
    for (const Change& change : report.changes) {
        Json fields = Json::array();
        for (const FieldChange& field : change.fields) {
            fields.push_back({{"field", field.field}, {"old", field.before}, {"new", field.after}});
        }
        // Attributes are identified by "name" and tree entries by "id", so a reader must look at
        // the kind first.
        changes.push_back({{"kind", KindName(change.kind)},
                           {IsAttributeKind(change.kind) ? "name" : "id", change.key},
                           {"change", ChangeName(change.change)},
                           {"fields", std::move(fields)},
                           {"old", PlaceJson(change.before)},
                           {"new", PlaceJson(change.after)}});
    }
    Json project = Json::array();
    for (const ProjectChange& change : report.project) {
        Json fields = Json::array();
        for (const FieldChange& field : change.fields) {
            fields.push_back(
                {{"field", field.field}, {"project", field.before}, {"new", field.after}});
        }
        project.push_back({{"kind", KindName(change.kind)},
                           {"name", change.name},
                           {"index", change.index},
                           {"fields", std::move(fields)}});
    }
    const Counts counts = CountsOf(report);
    Json summary = Json::object();
    for (const ChangeKind change : kChanges) {
        const auto found = counts.byChange.find(change);
        // Each change kind gets a member here, with 0 where none occurred, unlike the text
        // summary.
        summary[ChangeName(change)] = found == counts.byChange.end() ? 0 : found->second;
    }
    Json byKind = Json::object();
    for (const EntryKind kind : kKinds) {
        const auto found = counts.byKind.find(kind);
        // Kinds without changes are left out of "byKind", and a kind that is present lists only
        // the change kinds counted for it, so a missing member there means zero.
        if (found == counts.byKind.end()) {
            continue;
        }
        Json entry = Json::object();
        for (const auto& [change, count] : found->second) {
            entry[ChangeName(change)] = count;
        }
        byKind[KindName(kind)] = std::move(entry);
    }
    summary["byKind"] = std::move(byKind);
    // Written whether or not a project file was given.
    summary["projectChanged"] = counts.projectChanged;
    summary["projectGone"] = counts.projectGone;
    return {{"changes", std::move(changes)},
            {"project", std::move(project)},
            {"summary", std::move(summary)}};
}

}  // namespace brenk::catalogue_diff
