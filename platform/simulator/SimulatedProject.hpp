#pragma once

#include <filesystem>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/ElementRecords.hpp"
#include "platform/simulator/AttributeTables.hpp"
#include "platform/simulator/ElementDefaults.hpp"
#include "platform/simulator/GuidText.hpp"
#include "platform/simulator/SimulatedLibrary.hpp"

namespace platform {

// An interface request the host received: "SETD" or "OBJS", with its tool.
struct InterfaceRequest {
    std::string request;
    ElementType tool;

    friend bool operator==(const InterfaceRequest&, const InterfaceRequest&) = default;
};

// Everything the simulated project keeps between runs.
struct SimulatedProject {
    AttributeTables attributes;
    ElementDefaults defaults;
    SimulatedLibrary library;
    std::optional<ElementType> toolbox;  // the toolbox's current tool
    std::vector<InterfaceRequest> requests;
};

// The project as JSON, with the members "attributes" ("fills", "surfaceMaterials",
// "buildingMaterials", "composites": lists in index order of {"index", "name", "guid", the
// record's fields, the lists of its kind}), "defaults" (one record of fields per tool, by tool
// name; "parameters" for object and skylight), "toolbox" (tool name or null), "requests"
// ([{"request", "tool"}]), "libraries" (paths) and "libraryParts" ([{"index", "file", "id",
// "a", "b", "parameters", "library"}]).
nlohmann::ordered_json ProjectToJson(const SimulatedProject& project);

// Reads a project. Every member of the top level must be there and be of its type, and no other
// member may be; inside them, missing parts stay empty (defaults zero-filled) and unknown ones
// are ignored. An attribute's lists must hold as many entries as its record's counts say (as a
// create demands). An attribute without "guid" gets one from guids, a library part without "id"
// one of the manifest's form. A malformed or missing member, or one that is no project member,
// throws std::runtime_error naming it.
SimulatedProject ProjectFromJson(const nlohmann::ordered_json& json, GuidGenerator& guids);

// The project file's text (ProjectToJson, indented by two, a line end at the end), and a project
// read from such a text; the read throws std::runtime_error "not well-formed JSON", "nested
// deeper than 64 levels" or what ProjectFromJson throws.
std::string ProjectText(const SimulatedProject& project);
SimulatedProject ProjectFromText(std::string_view text, GuidGenerator& guids);

// Files: throws std::runtime_error naming the file when it cannot be written or read, or
// when its content is malformed; a missing path throws "File not found: " and the path, one that
// is not a regular file (a folder, a FIFO, a device or a link to one) "not a regular file: " and
// the path. A save replaces the file only once the new one is complete on
// disk (valkor::ReplaceFile): a failed save leaves the previous file as it was.
void SaveProjectFile(const SimulatedProject& project, const std::filesystem::path& file);
SimulatedProject LoadProjectFile(const std::filesystem::path& file, GuidGenerator& guids);

}  // namespace platform
