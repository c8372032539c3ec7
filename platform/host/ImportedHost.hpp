#pragma once

#include "platform/host/AddOnInterface.hpp"
#include "platform/host/Host.hpp"

namespace platform {

// The host as a module receives it: the table its host handed over, behind platform::Host, so
// that the module's code calls its host as any other. Every operation calls the table's function
// and answers its code; OwnResourceModule answers 0 (no module) when the host's function fails.
class ImportedHost final : public Host {
public:
    // Keeps a copy of the table; throws std::invalid_argument for one IsUsable refuses.
    explicit ImportedHost(const BPM_HostFunctions& functions);

    GSErrCode Report(const std::string& utf8Text, bool alert) override;
    GSErrCode RegisterMenu(std::int16_t menuResource, std::int16_t promptResource,
                           std::int32_t position, std::int32_t flags) override;
    GSErrCode InstallMenuHandler(std::int16_t menuResource, API_MenuHandler handler) override;
    ResourceModule OwnResourceModule() override;
    GSErrCode GetStringResource(GS::UniString* text, std::int32_t resource, std::int32_t item,
                                ResourceModule module) override;
    GSErrCode GetOwnLocation(IO::Location* location) override;
    GSErrCode GetSpecialLocation(std::int32_t number, IO::Location* location) override;
    GSErrCode GetLibraries(std::vector<API_LibraryInfo>* libraries) override;
    GSErrCode AddLibrary(const IO::Location& library) override;
    GSErrCode SetToolbox(const API_ToolboxItem& item) override;
    GSErrCode OpenToolSettings(const API_ToolboxItem& item) override;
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

private:
    BPM_HostFunctions functions;
};

}  // namespace platform
