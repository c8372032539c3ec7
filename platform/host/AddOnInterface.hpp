#pragma once

// How a module and the host that loads it meet: two tables of C functions, one each way, and the
// two functions every module exports to exchange them.
//
// Loading a module, the host
//   1. asks for the module's table: GetExportedFuncAddrs(&addOn), with addOn.size set to the
//      room it made (sizeof(BPM_AddOnFunctions));
//   2. hands over its own: SetImportedFuncAddrs(&host), a table platform::ExportHost builds; the
//      module keeps a copy as its host (platform::ModuleHost) for as long as it is loaded;
//   3. calls the entry points of the module's table: checkEnvironment, registerInterface,
//      initialize, and at unloading freeData.
//
// No C++ exception crosses between the two: every function of either table, and the two
// exported functions, answer an error code instead (platform::ErrInternal for what threw).
// Records travel by pointer and stay their owner's; the objects they point to (GS::UniString,
// IO::Location, GS::Handle) are of bpm_host, which both sides load once, so either side may
// release what the other allocated.
//
// Each table starts with its size and version. A side refuses (ErrBadParameter) a table of
// another version, one smaller than its own declaration, or one missing a function; later
// versions only append.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/host/AddOnRecords.hpp"
#include "platform/host/AttributeRecords.hpp"
#include "platform/host/ElementRecords.hpp"
#include "platform/host/GSErrCode.hpp"
#include "platform/host/Handle.hpp"
#include "platform/host/LibraryRecords.hpp"
#include "platform/host/Location.hpp"
#include "platform/host/UniString.hpp"

// The version of both tables.
#define BPM_ADDON_INTERFACE_VERSION 1

// Marks what a module exports. Modules are built with hidden visibility and a list of their
// exports, so that nothing else of theirs can be bound to (or replaced by) the program's.
#define BPM_ADDON_EXPORT extern "C" __attribute__((visibility("default")))

extern "C" {

// The host's operations, one function each, as platform::Host lists them; `context` is the
// table's own and goes back as every function's first argument.
struct BPM_HostFunctions {
    std::uint32_t size;     // sizeof(BPM_HostFunctions) of the side that built it
    std::uint32_t version;  // BPM_ADDON_INTERFACE_VERSION
    void* context;

    GSErrCode (*report)(void* context, const char* utf8Text, std::size_t length, bool alert);
    GSErrCode (*registerMenu)(void* context, std::int16_t menuResource, std::int16_t promptResource,
                              std::int32_t position, std::int32_t flags);
    GSErrCode (*installMenuHandler)(void* context, std::int16_t menuResource,
                                    API_MenuHandler handler);
    GSErrCode (*ownResourceModule)(void* context, platform::ResourceModule* module);
    GSErrCode (*getStringResource)(void* context, GS::UniString* text, std::int32_t resource,
                                   std::int32_t item, platform::ResourceModule module);
    GSErrCode (*getOwnLocation)(void* context, IO::Location* location);
    GSErrCode (*getSpecialLocation)(void* context, std::int32_t number, IO::Location* location);
    GSErrCode (*getLibraries)(void* context, std::vector<API_LibraryInfo>* libraries);
    GSErrCode (*addLibrary)(void* context, const IO::Location* library);
    GSErrCode (*setToolbox)(void* context, const API_ToolboxItem* item);
    GSErrCode (*openToolSettings)(void* context, const API_ToolboxItem* item);
    GSErrCode (*openObjectSettings)(void* context, API_ObjectSettings* settings);
    GSErrCode (*createAttribute)(void* context, API_AttributeRecord* record,
                                 API_AttributeDefinitions* definitions);
    GSErrCode (*overwriteAttribute)(void* context, API_AttributeRecord* record,
                                    API_AttributeDefinitions* definitions);
    GSErrCode (*searchAttribute)(void* context, API_AttributeHeader* header);
    GSErrCode (*releaseDefinitions)(void* context, API_AttributeDefinitions* definitions);
    GSErrCode (*getElementDefaults)(void* context, API_ElementRecord* element,
                                    API_ElementMemo* memo);
    GSErrCode (*changeElementDefaults)(void* context, API_ElementRecord* element,
                                       API_ElementMemo* memo, const API_ElementRecord* mask);
    GSErrCode (*searchLibraryPart)(void* context, API_LibraryPartRecord* part, bool ignoreCase,
                                   bool reportDuplicates);
    GSErrCode (*getLibraryPart)(void* context, API_LibraryPartRecord* part);
    GSErrCode (*getLibraryPartParameters)(void* context, std::int32_t index, double* a, double* b,
                                          std::int32_t* count, GS::Handle* parameters);
    GSErrCode (*releaseParameterList)(void* context, GS::Handle* parameters);
};

// What a module gives its host: its entry points and its compiled resources.
struct BPM_AddOnFunctions {
    std::uint32_t size;     // in: the room the host made; out: sizeof(BPM_AddOnFunctions)
    std::uint32_t version;  // out: BPM_ADDON_INTERFACE_VERSION

    // 1 to be registered as a normal add-on, 0 not to be; reads and fills the record.
    GSErrCode (*checkEnvironment)(API_AddOnEnvironment* environment);
    GSErrCode (*registerInterface)();
    GSErrCode (*initialize)();
    GSErrCode (*freeData)();

    // The module's compiled resource image (the layout of platform/resources/ResourceImage.hpp),
    // valid while the module is loaded; null with size 0 when it has none.
    const void* resourceImage;
    std::size_t resourceImageSize;
};

// The types of the two exported functions, for dlsym.
using BPM_GetExportedFuncAddrs = GSErrCode (*)(BPM_AddOnFunctions* functions);
using BPM_SetImportedFuncAddrs = GSErrCode (*)(const BPM_HostFunctions* functions);

}  // extern "C"

// The two functions every module exports; see the steps above.
BPM_ADDON_EXPORT GSErrCode GetExportedFuncAddrs(BPM_AddOnFunctions* functions);
BPM_ADDON_EXPORT GSErrCode SetImportedFuncAddrs(const BPM_HostFunctions* functions);

namespace platform {

// Whether a table can be taken as it is: not null, this version, at least as large as this
// side's declaration, every function present.
bool IsUsable(const BPM_HostFunctions* functions);
bool IsUsable(const BPM_AddOnFunctions* functions);

}  // namespace platform
