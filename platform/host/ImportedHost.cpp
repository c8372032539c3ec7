/*
 * Turns calls on the C++ class into calls through the host's table of function pointers. The
 * constructor refuses an unusable table, which lets the operations call their pointers without
 * testing them again. Each operation passes functions.context first and then its own arguments in
 * their declared order, with references turned into addresses. Pointer arguments go through
 * unexamined, so what a null one means is decided behind the table.
 */
#include "platform/host/ImportedHost.hpp"

#include <stdexcept>

namespace platform {

// The table is copied before the body runs; a refused table still leaves no object behind, because
// the throw ends the construction.
ImportedHost::ImportedHost(const BPM_HostFunctions& functions) : functions(functions) {
    // Inside the constructor the name functions means the parameter, so the check looks at the
    // caller's table and not at the copy.
    if (!IsUsable(&functions)) {
        throw std::invalid_argument(
            "platform::ImportedHost: the host's table is of another version or incomplete");
    }
}

// The text crosses as a pointer and a length in bytes, not as a 0-terminated string. The pointer
// is good only while utf8Text lives unchanged, which covers this call and nothing after it.
GSErrCode ImportedHost::Report(const std::string& utf8Text, bool alert) {
    return functions.report(functions.context, utf8Text.data(), utf8Text.size(), alert);
}

GSErrCode ImportedHost::RegisterMenu(std::int16_t menuResource, std::int16_t promptResource,
                                     std::int32_t position, std::int32_t flags) {
    return functions.registerMenu(functions.context, menuResource, promptResource, position, flags);
}

GSErrCode ImportedHost::InstallMenuHandler(std::int16_t menuResource, API_MenuHandler handler) {
    return functions.installMenuHandler(functions.context, menuResource, handler);
}

ResourceModule ImportedHost::OwnResourceModule() {
    ResourceModule module = 0;
    // module is read only once the function has answered NoError; whatever a failing call wrote
    // into it is dropped in favour of 0. The error code itself is lost, as the return type has no
    // room for it.
    return functions.ownResourceModule(functions.context, &module) == NoError ? module : 0;
}

GSErrCode ImportedHost::GetStringResource(GS::UniString* text, std::int32_t resource,
                                          std::int32_t item, ResourceModule module) {
    return functions.getStringResource(functions.context, text, resource, item, module);
}

GSErrCode ImportedHost::GetOwnLocation(IO::Location* location) {
    return functions.getOwnLocation(functions.context, location);
}

GSErrCode ImportedHost::GetSpecialLocation(std::int32_t number, IO::Location* location) {
    return functions.getSpecialLocation(functions.context, number, location);
}

GSErrCode ImportedHost::GetLibraries(std::vector<API_LibraryInfo>* libraries) {
    return functions.getLibraries(functions.context, libraries);
}

// The address is that of the caller's object, so the table's function does not get a null library
// from here. The same holds for the items of SetToolbox and OpenToolSettings.
GSErrCode ImportedHost::AddLibrary(const IO::Location& library) {
    return functions.addLibrary(functions.context, &library);
}

GSErrCode ImportedHost::SetToolbox(const API_ToolboxItem& item) {
    return functions.setToolbox(functions.context, &item);
}

GSErrCode ImportedHost::OpenToolSettings(const API_ToolboxItem& item) {
    return functions.openToolSettings(functions.context, &item);
}

GSErrCode ImportedHost::OpenObjectSettings(API_ObjectSettings* settings) {
    return functions.openObjectSettings(functions.context, settings);
}

GSErrCode ImportedHost::CreateAttribute(API_AttributeRecord* record,
                                        API_AttributeDefinitions* definitions) {
    return functions.createAttribute(functions.context, record, definitions);
}

GSErrCode ImportedHost::OverwriteAttribute(API_AttributeRecord* record,
                                           API_AttributeDefinitions* definitions) {
    return functions.overwriteAttribute(functions.context, record, definitions);
}

GSErrCode ImportedHost::SearchAttribute(API_AttributeHeader* header) {
    return functions.searchAttribute(functions.context, header);
}

GSErrCode ImportedHost::ReleaseDefinitions(API_AttributeDefinitions* definitions) {
    return functions.releaseDefinitions(functions.context, definitions);
}

GSErrCode ImportedHost::GetElementDefaults(API_ElementRecord* element, API_ElementMemo* memo) {
    return functions.getElementDefaults(functions.context, element, memo);
}

GSErrCode ImportedHost::ChangeElementDefaults(API_ElementRecord* element, API_ElementMemo* memo,
                                              const API_ElementRecord* mask) {
    return functions.changeElementDefaults(functions.context, element, memo, mask);
}

GSErrCode ImportedHost::SearchLibraryPart(API_LibraryPartRecord* part, bool ignoreCase,
                                          bool reportDuplicates) {
    return functions.searchLibraryPart(functions.context, part, ignoreCase, reportDuplicates);
}

GSErrCode ImportedHost::GetLibraryPart(API_LibraryPartRecord* part) {
    return functions.getLibraryPart(functions.context, part);
}

// The list that arrives in parameters belongs to the receiver, who gives it back through
// ReleaseParameterList.
GSErrCode ImportedHost::GetLibraryPartParameters(std::int32_t index, double* a, double* b,
                                                 std::int32_t* count, GS::Handle* parameters) {
    return functions.getLibraryPartParameters(functions.context, index, a, b, count, parameters);
}

GSErrCode ImportedHost::ReleaseParameterList(GS::Handle* parameters) {
    return functions.releaseParameterList(functions.context, parameters);
}

}  // namespace platform
