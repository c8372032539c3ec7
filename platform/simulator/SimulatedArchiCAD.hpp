#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/Guid.hpp"
#include "platform/host/Host.hpp"
#include "platform/simulator/GuidText.hpp"
#include "platform/simulator/HostCallLog.hpp"
#include "platform/simulator/LibraryManifest.hpp"
#include "platform/simulator/SimulatedEnvironment.hpp"
#include "platform/simulator/SimulatedProject.hpp"

namespace platform {

struct SimulationOptions {
    std::optional<std::uint64_t> guidSeed;  // set: the same GUIDs on every run
    bool attachTextureImages = true;        // surface materials get a texture image attached

    static SimulationOptions Seeded(std::uint64_t seed) {
        SimulationOptions options;
        options.guidSeed = seed;
        return options;
    }
};

// The host without ArchiCAD: one simulated project (attributes, element defaults, toolbox,
// requests, libraries) and its environment (report window, resources, menus, locations).
// Every call is logged in order (Log()), and any operation can be told to answer a failure
// instead (Log().FailNext / FailAlways / FailCall). Tests and drivers reach the parts directly
// through Project() and Environment().
class SimulatedArchiCAD final : public Host {
public:
    explicit SimulatedArchiCAD(SimulationOptions options = {});

    GSErrCode Report(const std::string& utf8Text, bool alert) override;
    GSErrCode RegisterMenu(std::int16_t menuResource, std::int16_t promptResource,
                           std::int32_t position, std::int32_t flags) override;
    GSErrCode InstallMenuHandler(std::int16_t menuResource, API_MenuHandler handler) override;
    // An injected failure of the operation answers 0: no module.
    ResourceModule OwnResourceModule() override;
    GSErrCode GetStringResource(GS::UniString* text, std::int32_t resource, std::int32_t item,
                                ResourceModule module) override;
    GSErrCode GetOwnLocation(IO::Location* location) override;
    GSErrCode GetSpecialLocation(std::int32_t number, IO::Location* location) override;
    GSErrCode GetLibraries(std::vector<API_LibraryInfo>* libraries) override;
    GSErrCode AddLibrary(const IO::Location& library) override;
    GSErrCode SetToolbox(const API_ToolboxItem& item) override;
    GSErrCode OpenToolSettings(const API_ToolboxItem& item) override;
    // Answers 0 with the tool's defaults in the record's element part, set to the library part
    // of the record's identifier (index, A, B), and a new copy of that part's parameter list;
    // with an empty identifier, the tool's current defaults and parameter list. An unknown
    // identifier answers ErrNotFound.
    GSErrCode OpenObjectSettings(API_ObjectSettings* settings) override;
    GSErrCode CreateAttribute(API_AttributeRecord* record,
                              API_AttributeDefinitions* definitions) override;
    GSErrCode OverwriteAttribute(API_AttributeRecord* record,
                                 API_AttributeDefinitions* definitions) override;
    GSErrCode SearchAttribute(API_AttributeHeader* header) override;
    GSErrCode ReleaseDefinitions(API_AttributeDefinitions* definitions) override;
    GSErrCode GetElementDefaults(API_ElementRecord* element, API_ElementMemo* memo) override;
    GSErrCode ChangeElementDefaults(API_ElementRecord* element, API_ElementMemo* memo,
                                    const API_ElementRecord* mask) override;
    GSErrCode SearchLibraryPart(API_LibraryPartRecord* part, bool ignoreCase,
                                bool reportDuplicates) override;
    GSErrCode GetLibraryPart(API_LibraryPartRecord* part) override;
    GSErrCode GetLibraryPartParameters(std::int32_t index, double* a, double* b,
                                       std::int32_t* count, GS::Handle* parameters) override;
    GSErrCode ReleaseParameterList(GS::Handle* parameters) override;

    // Back to the state of a host made with the same options: an empty project and environment,
    // no calls logged, no failures to answer, and a seeded host's GUIDs from the start of its
    // sequence, so that one host may stand in for a fresh one per run. It keeps the library
    // manifests it has read, and answers from them while a file holds the bytes it held.
    void Reset();

    HostCallLog& Log() { return log; }
    const HostCallLog& Log() const { return log; }
    SimulatedProject& Project() { return project; }
    const SimulatedProject& Project() const { return project; }
    SimulatedEnvironment& Environment() { return environment; }
    const SimulatedEnvironment& Environment() const { return environment; }

    // The project file (see ProjectToJson); throws std::runtime_error naming the file. A load
    // that fails leaves the project as it was.
    void SaveProject(const std::filesystem::path& file) const;
    void LoadProject(const std::filesystem::path& file);

private:
    GSErrCode LogRequest(const char* request, ElementType type, std::string& note);

    SimulationOptions options;
    GuidGenerator guids;
    HostCallLog log;
    SimulatedEnvironment environment;
    SimulatedProject project;
    LibraryManifestCache manifests;
};

}  // namespace platform
