/*
 * Turns a simulated project into JSON text and back, and saves and loads that text as a file.
 * Saving runs from SaveProjectFile through ProjectText to ProjectToJson; loading runs from
 * LoadProjectFile through ProjectFromText to ProjectFromJson, which fills a new project, so a
 * throw never leaves a caller's project half changed. On the way out, errors gain a prefix for the
 * place they arose in, such as the file, the tool or the list entry. Identifiers the text lacks
 * are drawn from the caller's generator, for attributes first and library parts after them.
 */
#include "platform/simulator/SimulatedProject.hpp"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <iterator>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string_view>
#include <system_error>

#include "platform/simulator/AttributeJson.hpp"
#include "platform/simulator/ElementTools.hpp"
#include "platform/simulator/GuidText.hpp"
#include "platform/simulator/JsonReading.hpp"
#include "platform/simulator/ParameterLists.hpp"
#include "support/FileReplacement.hpp"

namespace platform {

namespace {

using json = nlohmann::ordered_json;

// The members of a project, as ProjectToJson writes them.
constexpr std::string_view ProjectKeys[] = {"attributes", "defaults",  "toolbox",
                                            "requests",   "libraries", "libraryParts"};

// Answers a text even for a type without a tool, because the callers build a JSON string from the
// result, which a null pointer does not allow.
const char* ToolName(ElementType type) {
    const ToolDescription* tool = FindTool(type);
    return tool == nullptr ? "?" : tool->name;
}

ElementType ToolFromJson(const json& name, const char* member) {
    // The type is tested first, as get<std::string>() on another type would throw the JSON
    // library's own error, which does not name the member.
    const ToolDescription* tool = name.is_string() ? FindTool(name.get<std::string>()) : nullptr;
    if (tool == nullptr) {
        throw std::runtime_error(std::string("\"") + member + "\": expected a tool name");
    }
    return tool->type;
}

json DefaultsToJson(const ElementDefaults& defaults) {
    json out = json::object();
    // The entries follow the order of AllTools, as ordered_json keeps the order of insertion.
    for (const ToolDescription& tool : AllTools()) {
        json record = json::object();
        // The same field table drives ReadFields in DefaultsFromJson, so a field added to it is
        // both written and read.
        WriteFields(tool.fields, &defaults.Of(tool.type), record);
        if (tool.hasParameters) {
            record["parameters"] = ParametersToJson(defaults.ParametersOf(tool.type));
        }
        out[tool.name] = std::move(record);
    }
    return out;
}

// Walks the known tools and looks each up in the JSON, rather than the reverse; a name that is no
// tool is therefore passed over without an error.
void DefaultsFromJson(const json& members, ElementDefaults& defaults) {
    if (!members.is_object()) {
        throw std::runtime_error("\"defaults\": expected an object");
    }
    for (const ToolDescription& tool : AllTools()) {
        auto member = members.find(tool.name);
        if (member == members.end()) {
            continue;
        }
        try {
            API_ElementRecord record;
            // Fields the text leaves out then read as zero instead of holding stray bytes.
            std::memset(&record, 0, sizeof record);
            ReadFields(tool.fields, *member, &record);
            std::vector<API_Parameter> parameters;
            if (tool.hasParameters && member->contains("parameters")) {
                parameters = ParametersFromJson((*member)["parameters"]);
            }
            // Reached only when both the record and its parameters were read, so a faulty entry
            // does not replace the tool's defaults.
            defaults.Set(tool.type, record, std::move(parameters));
        } catch (const std::exception& error) {
            throw std::runtime_error(std::string("defaults.") + tool.name + ": " + error.what());
        }
    }
}

json LibraryToJson(const SimulatedLibrary& library) {
    json libraries = json::array();
    for (const IO::Location& location : library.Libraries()) {
        libraries.push_back(location.FileSystemPath().generic_string());
    }
    json parts = json::array();
    // The map is ordered by index, so parts are written in ascending order whatever order they
    // were added in.
    for (const auto& [index, part] : library.Parts()) {
        json entry = {{"index", index}};
        entry.update(LibraryPartToJson(part));
        entry["library"] = part.library.FileSystemPath().generic_string();
        parts.push_back(std::move(entry));
    }
    // A braced list of pairs that each begin with a string becomes a JSON object, here with two
    // members that ProjectToJson merges into its own.
    return {{"libraries", libraries}, {"libraryParts", parts}};
}

// The host assigns a part's identifier; one the file lacks is made as a manifest's are.
std::string GeneratedPartId(GuidGenerator& guids) {
    std::string id = "{" + GuidToString(guids.Next()) + "}";
    // The lambda takes unsigned char because std::toupper is undefined for negative values, which
    // a plain char may hold.
    std::transform(id.begin(), id.end(), id.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return id;
}

// Restores the libraries, then the parts. A missing list is passed over here, since
// ProjectFromJson checks for missing members at its end. A part's library path is not compared
// with the list of libraries.
void LibraryFromJson(const json& project, SimulatedLibrary& library, GuidGenerator& guids) {
    if (auto libraries = project.find("libraries"); libraries != project.end()) {
        if (!libraries->is_array()) {
            throw std::runtime_error("\"libraries\": expected a list of paths");
        }
        for (const json& path : *libraries) {
            if (!path.is_string() || path.get<std::string>().empty()) {
                throw std::runtime_error("\"libraries\": expected a list of paths");
            }
            // A path listed twice is kept once, as RestoreLibrary skips a library already in use.
            library.RestoreLibrary(IO::Location(std::filesystem::path(path.get<std::string>())));
        }
    }
    auto parts = project.find("libraryParts");
    if (parts == project.end()) {
        return;
    }
    if (!parts->is_array()) {
        throw std::runtime_error("\"libraryParts\": expected a list");
    }
    for (std::size_t i = 0; i < parts->size(); ++i) {
        // A copy, because the project's JSON is const and the entry may be given an identifier.
        json entry = (*parts)[i];
        try {
            // The object test matters for a null entry, which assigning to a key would turn into
            // an object. An "id" that is present but empty is not replaced here.
            if (entry.is_object() && !entry.contains("id")) {
                entry["id"] = GeneratedPartId(guids);
            }
            LibraryPart part = LibraryPartFromJson(entry);
            // The range makes the cast below lossless. It lets 0 and -3 through; RestorePart
            // refuses those, as it does an index already taken.
            const std::optional<std::int64_t> index = IntegerInRange(
                entry.value("index", json()), std::numeric_limits<std::int32_t>::min(),
                std::numeric_limits<std::int32_t>::max());
            if (!index) {
                throw std::runtime_error("\"index\": expected a 32-bit integer");
            }
            part.index = static_cast<std::int32_t>(*index);
            // A "library" that is missing or no string raises no error; the part keeps the
            // location it was read with.
            if (entry.contains("library") && entry["library"].is_string()) {
                part.library =
                    IO::Location(std::filesystem::path(entry["library"].get<std::string>()));
            }
            library.RestorePart(std::move(part));
        } catch (const std::exception& error) {
            // Names the entry counting from 0, so a taken index in the third one reads:
            // libraryParts[2]: library part "…": index 7 is below 1 or taken.
            throw std::runtime_error("libraryParts[" + std::to_string(i) + "]: " + error.what());
        }
    }
}

}  // namespace

json ProjectToJson(const SimulatedProject& project) {
    json requests = json::array();
    for (const InterfaceRequest& request : project.requests) {
        requests.push_back({{"request", request.request}, {"tool", ToolName(request.tool)}});
    }
    // These names and those from LibraryToJson must match ProjectKeys: the reader rejects a member
    // not listed there, and also the lack of one that is.
    json out = {{"attributes", AttributesToJson(project.attributes)},
                {"defaults", DefaultsToJson(project.defaults)},
                {"toolbox", project.toolbox ? json(ToolName(*project.toolbox)) : json(nullptr)},
                {"requests", requests}};
    out.update(LibraryToJson(project.library));
    return out;
}

SimulatedProject ProjectFromJson(const json& members, GuidGenerator& guids) {
    if (!members.is_object()) {
        throw std::runtime_error("project: expected a JSON object");
    }
    // Runs before any member is read, so an unknown name is reported ahead of faults inside the
    // known ones.
    for (const auto& [key, value] : members.items()) {
        if (std::find(std::begin(ProjectKeys), std::end(ProjectKeys), key) ==
            std::end(ProjectKeys)) {
            throw std::runtime_error("\"" + key + "\": not a member of a project");
        }
    }
    SimulatedProject project;
    if (auto attributes = members.find("attributes"); attributes != members.end()) {
        AttributesFromJson(*attributes, project.attributes, guids);
    }
    if (auto defaults = members.find("defaults"); defaults != members.end()) {
        DefaultsFromJson(*defaults, project.defaults);
    }
    // Null means that no tool is current and leaves the optional empty. The member itself must
    // still be there: a text without "toolbox" fails in the last loop.
    if (auto toolbox = members.find("toolbox"); toolbox != members.end() && !toolbox->is_null()) {
        project.toolbox = ToolFromJson(*toolbox, "toolbox");
    }
    if (auto requests = members.find("requests"); requests != members.end()) {
        if (!requests->is_array()) {
            throw std::runtime_error("\"requests\": expected a list");
        }
        for (const json& request : *requests) {
            // The order of the tests counts: on a const object, operator[] with an absent key is
            // undefined, so contains has to come first.
            if (!request.is_object() || !request.contains("request") ||
                !request["request"].is_string()) {
                throw std::runtime_error(
                    "\"requests\": expected entries with \"request\" and \"tool\"");
            }
            // A missing "tool" is passed on as null, which ToolFromJson rejects with an error
            // naming "requests".
            project.requests.push_back({request["request"].get<std::string>(),
                                        ToolFromJson(request.value("tool", json()), "requests")});
        }
    }
    LibraryFromJson(members, project.library, guids);
    // Checked last, so that a faulty member is named before a missing one.
    for (const std::string_view key : ProjectKeys) {
        if (!members.contains(key)) {
            throw std::runtime_error("\"" + std::string(key) + "\": missing; not a project");
        }
    }
    return project;
}

std::string ProjectText(const SimulatedProject& project) {
    // By default dump throws json::type_error for a string that is not UTF-8; SaveProjectFile
    // relies on that.
    return ProjectToJson(project).dump(2) + '\n';
}

SimulatedProject ProjectFromText(std::string_view text, GuidGenerator& guids) {
    return ProjectFromJson(ParseJsonText(text), guids);
}

void SaveProjectFile(const SimulatedProject& project, const std::filesystem::path& file) {
    std::string text;
    try {
        // The whole text is built before the file is touched, so a project that cannot be written
        // as JSON leaves the previous file in place.
        text = ProjectText(project);
    } catch (const json::type_error&) {
        // A path of the host's file system (a library's) need not be UTF-8; JSON text must be.
        throw std::runtime_error("project file " + file.string() +
                                 ": not saved, as a text of the project is not UTF-8");
    }
    // Stands outside the try block, so errors of the replacement itself reach the caller
    // unchanged.
    valkor::ReplaceFile(file, text);
}

SimulatedProject LoadProjectFile(const std::filesystem::path& file, GuidGenerator& guids) {
    // A folder would open as a stream that fails at its first read, a FIFO would block the open.
    std::error_code error;
    // Follows links, so a link to a regular file is accepted. The error code only keeps the call
    // from throwing: a status that cannot be determined has type none, which counts as not
    // existing below.
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status)) {
        throw std::runtime_error("File not found: " + file.string());
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw std::runtime_error("not a regular file: " + file.string());
    }
    // Binary mode hands the bytes to the parser as stored, without translating line ends.
    std::ifstream stream(file, std::ios::binary);
    if (!stream) {
        throw std::runtime_error("project file " + file.string() + ": cannot be read");
    }
    const std::string text{std::istreambuf_iterator<char>(stream),
                           std::istreambuf_iterator<char>()};
    try {
        return ProjectFromText(text, guids);
    } catch (const std::exception& error) {
        // Puts the file's name before whatever the parser or ProjectFromJson reported, as neither
        // of them is given the path.
        throw std::runtime_error("project file " + file.string() + ": " + error.what());
    }
}

}  // namespace platform
