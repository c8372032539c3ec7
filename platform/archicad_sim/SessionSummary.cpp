/*
 * Tells a session as plain text by combining two sources: what the host recorded (report entries,
 * call log, shell requests) and the difference between the project at the start and now.
 * SessionSummary takes both projects as JSON and hands them to one helper per section, each of
 * which writes to the same stream, so the order of the calls is the order of the text. Sections
 * with nothing to tell leave out their heading, except the report and the toolbox. Values from the
 * project go through Text, which keeps control characters out of the output.
 */
#include "platform/archicad_sim/SessionSummary.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>

#include "platform/shell/ShellRequests.hpp"
#include "platform/simulator/AttributeFields.hpp"
#include "platform/simulator/SimulatedProject.hpp"
#include "support/EchoText.hpp"

namespace platform::sim {

namespace {

using Json = nlohmann::ordered_json;

// Ties together the names one kind of attribute goes by: in the project's JSON, in the call log,
// in the summary and in a tool's defaults. A new kind needs a row in kKinds to be listed and to
// have its indexes named.
struct AttributeKind {
    const char* member;  // of the project's "attributes"
    AttributeType type;
    const char* label;
    const char* indexField;  // the defaults' field that names one of them
};

constexpr AttributeKind kKinds[] = {
    {"fills", AttributeType::Fill, "fill", "fillIndex"},
    {"surfaceMaterials", AttributeType::SurfaceMaterial, "surface material",
     "surfaceMaterialIndex"},
    {"buildingMaterials", AttributeType::BuildingMaterial, "building material",
     "buildingMaterialIndex"},
    {"composites", AttributeType::Composite, "composite", "compositeIndex"},
};

// The summary goes to a terminal: names from the catalogue or a project stay on their line.
std::string Text(const Json& value) {
    // Strings are written without JSON quotes. Other values are dumped compactly, so the number 1
    // gives 1, and invalid UTF-8 inside them is replaced where dump would otherwise throw.
    return value.is_string() ? valkor::EscapeControls(value.get<std::string>())
                             : value.dump(-1, ' ', false, Json::error_handler_t::replace);
}

// Finds the entry by its "index" member, not by its position in the list. The result points into
// `list`, so it is valid only as long as that is.
const Json* ByIndex(const Json& list, const Json& index) {
    if (!list.is_array()) {
        return nullptr;
    }
    auto found = std::find_if(list.begin(), list.end(), [&](const Json& entry) {
        return entry.value("index", Json()) == index;
    });
    return found != list.end() ? &*found : nullptr;
}

void Report(std::ostream& out, const Session& session) {
    out << "Report window:\n";
    for (const ReportEntry& entry : session.Host().Environment().Reports()) {
        if (entry.text.empty()) {
            continue;
        }
        // A text of line breaks alone is counted, not printed: "\n\n" gives "(2 empty line(s):
        // nothing to report)".
        if (entry.text.find_first_not_of('\n') == std::string::npos) {
            out << "  (" << entry.text.size() << " empty line(s): nothing to report)\n";
            continue;
        }
        std::istringstream lines(entry.text);
        // getline drops the last line break, so "a\nb\n" gives two lines, not three. For an alert
        // each line gets the mark.
        for (std::string line; std::getline(lines, line);) {
            out << (entry.alert ? "  ALERT: " : "  ") << valkor::EscapeControls(line) << '\n';
        }
    }
}

void Shell(std::ostream& out) {
    const std::vector<shell::Request> requests = shell::Requests();
    if (requests.empty()) {
        return;
    }
    out << "Shell:\n";
    for (const shell::Request& request : requests) {
        out << "  " << request.verb << ' ' << valkor::EscapeControls(request.target) << '\n';
    }
}

// The attributes the session's calls created and overwrote: an overwrite may leave the
// project as it was, so the calls tell, not the project.
void Attributes(std::ostream& out, const Session& session, const Json& after) {
    // Sets, so an attribute overwritten several times is listed once. Calls that failed are left
    // out.
    std::set<std::string> overwrites;
    std::set<std::string> creates;
    for (const HostCall& call : session.Host().Log().Calls()) {
        if (call.result == NoError && (call.operation == HostOperation::CreateAttribute ||
                                       call.operation == HostOperation::OverwriteAttribute)) {
            (call.operation == HostOperation::CreateAttribute ? creates : overwrites)
                .insert(call.arguments);
        }
    }
    std::ostringstream created;
    std::ostringstream overwritten;
    for (const AttributeKind& kind : kKinds) {
        for (const Json& attribute : after["attributes"][kind.member]) {
            // Must spell the arguments exactly as the call log does: they are compared as whole
            // strings, and an attribute whose text differs would drop out of both lists without
            // notice.
            const std::string call = std::string("type=") + AttributeTypeName(kind.type) +
                                     " name=" + Text(attribute["name"]);
            // Creation wins: an attribute created and then overwritten in the same session is
            // listed as new only.
            const bool isNew = creates.contains(call);
            if (isNew || overwrites.contains(call)) {
                (isNew ? created : overwritten)
                    << "  " << kind.label << ' ' << Text(attribute["index"]) << " \""
                    << Text(attribute["name"]) << "\" " << Text(attribute["guid"]) << '\n';
            }
        }
    }
    if (!created.str().empty()) {
        out << "New attributes:\n" << created.str();
    }
    if (!overwritten.str().empty()) {
        out << "Overwritten attributes:\n" << overwritten.str();
    }
}

// "1 (Brenk Falazóblokk 30 N+F)" for an index field the project can name.
std::string FieldValue(const Json& project, std::string_view field, const Json& value) {
    // An index that matches nothing in the project stays as the bare number.
    std::string text = Text(value);
    if (field == "libraryPartIndex") {
        if (const Json* part = ByIndex(project["libraryParts"], value)) {
            text += " (" + Text((*part)["file"]) + ")";
        }
        return text;
    }
    for (const AttributeKind& kind : kKinds) {
        if (field == kind.indexField) {
            if (const Json* attribute = ByIndex(project["attributes"][kind.member], value)) {
                text += " (" + Text((*attribute)["name"]) + ")";
            }
        }
    }
    return text;
}

void Defaults(std::ostream& out, const Json& before, const Json& after) {
    bool any = false;
    for (const auto& [tool, fields] : after["defaults"].items()) {
        // A tool the first project lacks counts as having no fields, so its present ones show as
        // changed. value() returns a copy, which the reference keeps alive for this pass.
        const Json& was = before["defaults"].value(tool, Json::object());
        std::string changed;
        for (const auto& [field, value] : fields.items()) {
            if (was.value(field, Json()) == value) {
                continue;
            }
            changed += changed.empty() ? "" : ", ";
            // For parameters the number is how many there are now, not how many changed.
            changed += field == "parameters" ? "parameters (" + std::to_string(value.size()) + ")"
                                             : field + " " + FieldValue(after, field, value);
        }
        if (!changed.empty()) {
            out << (any ? "" : "Changed tool defaults:\n") << "  " << tool << ": " << changed
                << '\n';
            any = true;
        }
    }
}

void Toolbox(std::ostream& out, const Json& before, const Json& after) {
    out << "Toolbox: " << (after["toolbox"].is_null() ? "(none)" : Text(after["toolbox"])) << '\n';
    const Json& requests = after["requests"];
    // Takes the requests of the first project as the start of the present list: with 2 before and
    // 5 now, those at 2, 3 and 4 are told.
    for (std::size_t i = before["requests"].size(); i < requests.size(); ++i) {
        out << "Request: " << Text(requests[i]["request"]) << ' ' << Text(requests[i]["tool"])
            << '\n';
    }
}

}  // namespace

std::string SessionSummary(const Session& session) {
    const Json after = ProjectToJson(session.Host().Project());
    const Json& before = session.InitialProject();
    std::ostringstream out;
    Report(out, session);
    Shell(out);
    Attributes(out, session, after);
    Defaults(out, before, after);
    Toolbox(out, before, after);
    return out.str();
}

}  // namespace platform::sim
