#include "platform/simulator/SimulatedArchiCAD.hpp"

#include <cstring>
#include <optional>

#include "platform/host/FixedText.hpp"
#include "platform/simulator/AttributeFields.hpp"
#include "platform/simulator/ElementTools.hpp"
#include "platform/simulator/GuidText.hpp"
#include "platform/simulator/ParameterLists.hpp"

namespace platform {

namespace {

// Takes the widest signed type so that 16-bit and 32-bit arguments and bools share one formatter.
// A bool arrives as 0 or 1, so an alert is logged as "alert=1".
std::string Number(std::int64_t value) {
    return std::to_string(value);
}

// The arguments below are written only when the log is read: most calls never are, and a name
// would be converted for nothing.
CallArguments AttributeArguments(const API_AttributeHeader* header) {
    if (header == nullptr) {
        return "no record";
    }
    return CallArguments::Later([type = header->type, name = header->nameText != nullptr
                                                                 ? *header->nameText
                                                                 : FixedFieldText(header->name)] {
        return std::string("type=") + AttributeTypeName(type) + " name=" + name.ToUtf8();
    });
}

CallArguments ToolArguments(ElementType type) {
    return CallArguments::Later([type] {
        const ToolDescription* tool = FindTool(type);
        return tool != nullptr ? std::string("tool=") + tool->name
                               : "type=" + Number(static_cast<int>(type));
    });
}

CallArguments NumberArguments(const char* key, std::int64_t value) {
    return CallArguments::Later([key, value] { return key + Number(value); });
}

std::string LocationArguments(const IO::Location& location) {
    return "path=" + location.FileSystemPath().generic_string();
}

// Taking the array by reference keeps its size known to sizeof. The length is bounded by that
// size, so an identifier that fills the whole field without a terminating 0 is not read past its
// end.
std::string FixedId(const char (&field)[LibraryPartIdChars]) {
    return {field, strnlen(field, sizeof field)};
}

}  // namespace

// Inside the initializers and the body, the name "options" means the parameter, not the member.
// Without a seed the generator is default constructed.
SimulatedArchiCAD::SimulatedArchiCAD(SimulationOptions options)
    : options(options),
      guids(options.guidSeed ? GuidGenerator(*options.guidSeed) : GuidGenerator()) {
    // The attribute tables hold this setting themselves, so it has to be passed on here and again
    // whenever the project is replaced, as LoadProject does.
    project.attributes.SetAttachTextureImages(options.attachTextureImages);
}

void SimulatedArchiCAD::Reset() {
    if (options.guidSeed) {
        guids = GuidGenerator(*options.guidSeed);
    }
    // An unseeded generator goes on: its next GUIDs are as random as a new one's.
    log.Reset();
    environment = SimulatedEnvironment();
    project = SimulatedProject();
    project.attributes.SetAttachTextureImages(options.attachTextureImages);
}

GSErrCode SimulatedArchiCAD::Report(const std::string& utf8Text, bool alert) {
    // The lambda's string is the note in which other operations put the reason for a failure; it
    // stays unnamed where there is nothing to add.
    return log.Run(HostOperation::Report, "alert=" + Number(alert) + " text=" + utf8Text,
                   [&](std::string&) { return environment.Report(utf8Text, alert); });
}

GSErrCode SimulatedArchiCAD::RegisterMenu(std::int16_t menuResource, std::int16_t promptResource,
                                          std::int32_t position, std::int32_t flags) {
    return log.Run(HostOperation::RegisterMenu,
                   "resource=" + Number(menuResource) + " prompt=" + Number(promptResource) +
                       " position=" + Number(position) + " flags=" + Number(flags),
                   [&](std::string&) {
                       return environment.RegisterMenu(menuResource, promptResource, position,
                                                       flags);
                   });
}

GSErrCode SimulatedArchiCAD::InstallMenuHandler(std::int16_t menuResource,
                                                API_MenuHandler handler) {
    return log.Run(
        HostOperation::InstallMenuHandler, "resource=" + Number(menuResource),
        [&](std::string&) { return environment.InstallMenuHandler(menuResource, handler); });
}

ResourceModule SimulatedArchiCAD::OwnResourceModule() {
    // The operation answers no code of its own: a failure is a host that names no module.
    const GSErrCode result =
        log.Run(HostOperation::OwnResourceModule, "", [](std::string&) { return NoError; });
    // The environment is asked only after a successful run. A 0 can therefore mean an injected
    // failure or that no module has been set yet.
    return result == NoError ? environment.OwnResourceModule() : 0;
}

GSErrCode SimulatedArchiCAD::GetStringResource(GS::UniString* text, std::int32_t resource,
                                               std::int32_t item, ResourceModule module) {
    return log.Run(
        HostOperation::GetStringResource, CallArguments::Later([resource, item, module] {
            return "resource=" + Number(resource) + " item=" + Number(item) +
                   " module=" + Number(module);
        }),
        [&](std::string&) { return environment.GetStringResource(text, resource, item, module); });
}

GSErrCode SimulatedArchiCAD::GetOwnLocation(IO::Location* location) {
    return log.Run(HostOperation::GetOwnLocation, "",
                   [&](std::string&) { return environment.GetOwnLocation(location); });
}

GSErrCode SimulatedArchiCAD::GetSpecialLocation(std::int32_t number, IO::Location* location) {
    // The special folder comes from the process environment, not from this object, so the call is
    // static and two simulated hosts in one process get the same folder.
    return log.Run(
        HostOperation::GetSpecialLocation, "number=" + Number(number),
        [&](std::string&) { return SimulatedEnvironment::GetSpecialLocation(number, location); });
}

GSErrCode SimulatedArchiCAD::GetLibraries(std::vector<API_LibraryInfo>* libraries) {
    return log.Run(HostOperation::GetLibraries, "",
                   [&](std::string&) { return project.library.GetLibraries(libraries); });
}

GSErrCode SimulatedArchiCAD::AddLibrary(const IO::Location& library) {
    return log.Run(HostOperation::AddLibrary, LocationArguments(library), [&](std::string& note) {
        return project.library.AddLibrary(library, &note, &manifests);
    });
}

GSErrCode SimulatedArchiCAD::SetToolbox(const API_ToolboxItem& item) {
    return log.Run(HostOperation::SetToolbox, ToolArguments(item.type), [&](std::string& note) {
        // The check comes before the assignment, so an unknown tool leaves the current toolbox
        // choice as it was.
        if (FindTool(item.type) == nullptr) {
            note = "no such tool";
            return ErrBadParameter;
        }
        project.toolbox = item.type;
        return NoError;
    });
}

GSErrCode SimulatedArchiCAD::OpenToolSettings(const API_ToolboxItem& item) {
    // No dialog is shown: the call succeeds once LogRequest has added a "SETD" entry to the
    // project's requests.
    return log.Run(HostOperation::OpenToolSettings, ToolArguments(item.type),
                   [&](std::string& note) { return LogRequest("SETD", item.type, note); });
}

GSErrCode SimulatedArchiCAD::OpenObjectSettings(API_ObjectSettings* settings) {
    CallArguments arguments =
        settings == nullptr
            ? CallArguments("no record")
            : CallArguments::Later(
                  [tool = ToolArguments(settings->element.header.type),
                   id = FixedId(settings->libraryPartId)] { return tool.Text() + " id=" + id; });
    return log.Run(HostOperation::OpenObjectSettings, arguments, [&](std::string& note) {
        if (settings == nullptr) {
            return ErrBadParameter;
        }
        const ToolDescription* tool = FindTool(settings->element.header.type);
        if (tool == nullptr || !tool->hasParameters) {
            note = "not a library-part tool";
            return ErrBadParameter;
        }
        if (GSErrCode logged = LogRequest("OBJS", tool->type, note); logged != NoError) {
            return logged;
        }
        API_ElementRecord element = project.defaults.Of(tool->type);
        std::vector<API_Parameter> parameters = project.defaults.ParametersOf(tool->type);
        if (std::string id = FixedId(settings->libraryPartId); !id.empty()) {
            const LibraryPart* part = project.library.FindPartById(id);
            if (part == nullptr) {
                note = "no library part of that identifier";
                return ErrNotFound;
            }
            element.object.libraryPartIndex = part->index;
            element.object.a = part->a;
            element.object.b = part->b;
            parameters = part->parameters;
        }
        settings->element = element;
        settings->parameters = NewParameterList(parameters);
        return NoError;
    });
}

GSErrCode SimulatedArchiCAD::CreateAttribute(API_AttributeRecord* record,
                                             API_AttributeDefinitions* definitions) {
    // The address of the header is taken only when there is a record; a null record is logged as
    // "no record" and handed on for the attribute tables to answer.
    return log.Run(HostOperation::CreateAttribute,
                   AttributeArguments(record ? &record->header : nullptr), [&](std::string& note) {
                       // The generator is the same one LoadProject uses, so with a fixed seed the
                       // GUIDs depend on the order of the calls that draw from it.
                       return project.attributes.Create(record, definitions, guids, &note);
                   });
}

GSErrCode SimulatedArchiCAD::OverwriteAttribute(API_AttributeRecord* record,
                                                API_AttributeDefinitions* definitions) {
    return log.Run(HostOperation::OverwriteAttribute,
                   AttributeArguments(record ? &record->header : nullptr), [&](std::string& note) {
                       return project.attributes.Overwrite(record, definitions, &note);
                   });
}

GSErrCode SimulatedArchiCAD::SearchAttribute(API_AttributeHeader* header) {
    // The arguments become text before the search runs, so the log shows the name that was asked
    // for, whatever the search writes into the header.
    return log.Run(HostOperation::SearchAttribute, AttributeArguments(header),
                   [&](std::string&) { return project.attributes.Search(header); });
}

GSErrCode SimulatedArchiCAD::ReleaseDefinitions(API_AttributeDefinitions* definitions) {
    return log.Run(HostOperation::ReleaseDefinitions, "",
                   [&](std::string&) { return AttributeTables::ReleaseDefinitions(definitions); });
}

GSErrCode SimulatedArchiCAD::GetElementDefaults(API_ElementRecord* element, API_ElementMemo* memo) {
    return log.Run(
        HostOperation::GetElementDefaults,
        element == nullptr ? CallArguments("no record") : ToolArguments(element->header.type),
        [&](std::string&) { return project.defaults.Get(element, memo); });
}

GSErrCode SimulatedArchiCAD::ChangeElementDefaults(API_ElementRecord* element,
                                                   API_ElementMemo* memo,
                                                   const API_ElementRecord* mask) {
    return log.Run(
        HostOperation::ChangeElementDefaults,
        element == nullptr ? CallArguments("no record") : ToolArguments(element->header.type),
        [&](std::string&) { return project.defaults.Change(element, memo, mask); });
}

GSErrCode SimulatedArchiCAD::SearchLibraryPart(API_LibraryPartRecord* part, bool ignoreCase,
                                               bool reportDuplicates) {
    CallArguments arguments = CallArguments::Later(
        [file = part == nullptr ? std::optional<GS::UniString>()
                                : std::optional<GS::UniString>(FixedFieldText(part->fileName)),
         ignoreCase, reportDuplicates] {
            return (file ? "file=" + file->ToUtf8() : std::string("no record")) +
                   " ignoreCase=" + Number(ignoreCase) +
                   " reportDuplicates=" + Number(reportDuplicates);
        });
    return log.Run(HostOperation::SearchLibraryPart, arguments, [&](std::string&) {
        return project.library.Search(part, ignoreCase, reportDuplicates);
    });
}

GSErrCode SimulatedArchiCAD::GetLibraryPart(API_LibraryPartRecord* part) {
    return log.Run(
        HostOperation::GetLibraryPart,
        part == nullptr ? CallArguments("no record") : NumberArguments("index=", part->index),
        [&](std::string&) { return project.library.Get(part); });
}

GSErrCode SimulatedArchiCAD::GetLibraryPartParameters(std::int32_t index, double* a, double* b,
                                                      std::int32_t* count, GS::Handle* parameters) {
    return log.Run(
        HostOperation::GetLibraryPartParameters, NumberArguments("index=", index),
        [&](std::string&) { return project.library.Parameters(index, a, b, count, parameters); });
}

GSErrCode SimulatedArchiCAD::ReleaseParameterList(GS::Handle* parameters) {
    return log.Run(HostOperation::ReleaseParameterList, "", [&](std::string&) {
        return SimulatedLibrary::ReleaseParameterList(parameters);
    });
}

// Only the project is written: the call log, the reports, the menus and the options are not part
// of the file.
void SimulatedArchiCAD::SaveProject(const std::filesystem::path& file) const {
    SaveProjectFile(project, file);
}

void SimulatedArchiCAD::LoadProject(const std::filesystem::path& file) {
    // Loading into a local project first means that an exception leaves the current one unchanged.
    SimulatedProject loaded = LoadProjectFile(file, guids);
    // The setting belongs to this host's options, so it is applied to the new tables before they
    // take over.
    loaded.attributes.SetAttachTextureImages(options.attachTextureImages);
    // The project object stays in place, so a reference from Project() still holds, but pointers
    // to its former contents, such as library parts, do not.
    project = std::move(loaded);
}

// Adds to the project's request list, which is separate from the call log and is replaced with the
// project on a load. An unknown tool adds nothing and explains itself in the note.
GSErrCode SimulatedArchiCAD::LogRequest(const char* request, ElementType type, std::string& note) {
    if (FindTool(type) == nullptr) {
        note = "no such tool";
        return ErrBadParameter;
    }
    project.requests.push_back({request, type});
    return NoError;
}

}  // namespace platform
