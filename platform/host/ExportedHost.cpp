/*
 * Turns a C++ Host object into a table of plain functions that a module can call through pointers.
 * ExportHost stores the host's address as an opaque context beside the function pointers, and the
 * caller passes that context back as the first argument of each call. The wrappers keep no state:
 * each packs its arguments into a lambda and gives it to Guarded, which recovers the Host from the
 * context and runs the lambda. The host's result code travels back unchanged, while a null context
 * or an exception is turned into a code here.
 */
#include "platform/host/ExportedHost.hpp"

#include <exception>
#include <iostream>
#include <string>

namespace platform {

namespace {

// Calls the host and keeps whatever it throws on this side of the table.
template <class Call>
GSErrCode Guarded(void* context, const char* operation, Call&& call) noexcept {
    // A null context is answered quietly, without the log line that a thrown exception produces.
    if (context == nullptr) {
        return ErrBadParameter;
    }
    try {
        // The cast is valid only because ExportHost stored a Host*. A pointer to a derived class
        // stored as void* could have a different address and must be converted to Host* first.
        return call(*static_cast<Host*>(context));
    } catch (const std::exception& error) {
        std::cerr << "Host operation " << operation << " failed: " << error.what() << std::endl;
    } catch (...) {
        // Something thrown that is not a std::exception has no text to print, so only the
        // operation is named.
        std::cerr << "Host operation " << operation << " failed" << std::endl;
    }
    // Reached only after one of the handlers has run, since the try block itself returns.
    return ErrInternal;
}

GSErrCode Report(void* context, const char* text, std::size_t length, bool alert) {
    return Guarded(context, "Report", [&](Host& host) {
        // The text is taken by length and needs no terminator. Null with length 0 passes and
        // becomes an empty string; null with length 5 is refused before a string is built from it.
        // The copy is made inside the lambda, so a failed allocation is also caught by Guarded.
        return text == nullptr && length > 0 ? ErrBadParameter
                                             : host.Report(std::string(text, length), alert);
    });
}

GSErrCode RegisterMenu(void* context, std::int16_t menuResource, std::int16_t promptResource,
                       std::int32_t position, std::int32_t flags) {
    // Capturing by reference is enough here and in the other wrappers, because Guarded runs the
    // lambda before it returns and the arguments are still alive.
    return Guarded(context, "RegisterMenu", [&](Host& host) {
        return host.RegisterMenu(menuResource, promptResource, position, flags);
    });
}

GSErrCode InstallMenuHandler(void* context, std::int16_t menuResource, API_MenuHandler handler) {
    return Guarded(context, "InstallMenuHandler",
                   [&](Host& host) { return host.InstallMenuHandler(menuResource, handler); });
}

GSErrCode OwnResourceModule(void* context, ResourceModule* module) {
    return Guarded(context, "OwnResourceModule", [&](Host& host) {
        // The check comes before the host is asked, so a null target causes no host call at all.
        if (module == nullptr) {
            return ErrBadParameter;
        }
        *module = host.OwnResourceModule();
        // This host operation returns the module itself and no code, so the wrapper supplies the
        // success code. If the host throws, *module keeps its earlier value.
        return NoError;
    });
}

GSErrCode GetStringResource(void* context, GS::UniString* text, std::int32_t resource,
                            std::int32_t item, ResourceModule module) {
    // The text pointer goes to the host as it came. Where the host's own operation takes a
    // pointer, the wrapper makes no null check and leaves the answer to the host.
    return Guarded(context, "GetStringResource", [&](Host& host) {
        return host.GetStringResource(text, resource, item, module);
    });
}

GSErrCode GetOwnLocation(void* context, IO::Location* location) {
    return Guarded(context, "GetOwnLocation",
                   [&](Host& host) { return host.GetOwnLocation(location); });
}

GSErrCode GetSpecialLocation(void* context, std::int32_t number, IO::Location* location) {
    return Guarded(context, "GetSpecialLocation",
                   [&](Host& host) { return host.GetSpecialLocation(number, location); });
}

// The vector crosses the table by address and is filled by the host, so both sides must be built
// with the same layout of std::vector and API_LibraryInfo.
GSErrCode GetLibraries(void* context, std::vector<API_LibraryInfo>* libraries) {
    return Guarded(context, "GetLibraries",
                   [&](Host& host) { return host.GetLibraries(libraries); });
}

GSErrCode AddLibrary(void* context, const IO::Location* library) {
    return Guarded(context, "AddLibrary", [&](Host& host) {
        // The host takes a reference here, and forming one from a null pointer is undefined
        // behaviour, so the test must come before the dereference. SetToolbox and OpenToolSettings
        // follow the same pattern.
        return library == nullptr ? ErrBadParameter : host.AddLibrary(*library);
    });
}

GSErrCode SetToolbox(void* context, const API_ToolboxItem* item) {
    return Guarded(context, "SetToolbox", [&](Host& host) {
        return item == nullptr ? ErrBadParameter : host.SetToolbox(*item);
    });
}

GSErrCode OpenToolSettings(void* context, const API_ToolboxItem* item) {
    return Guarded(context, "OpenToolSettings", [&](Host& host) {
        return item == nullptr ? ErrBadParameter : host.OpenToolSettings(*item);
    });
}

GSErrCode OpenObjectSettings(void* context, API_ObjectSettings* settings) {
    // The host works directly on the caller's record, so what it fills in is visible to the caller
    // without copying back.
    return Guarded(context, "OpenObjectSettings",
                   [&](Host& host) { return host.OpenObjectSettings(settings); });
}

GSErrCode CreateAttribute(void* context, API_AttributeRecord* record,
                          API_AttributeDefinitions* definitions) {
    // A null definition block is a legal argument of this operation, so it must not be rejected
    // here.
    return Guarded(context, "CreateAttribute",
                   [&](Host& host) { return host.CreateAttribute(record, definitions); });
}

GSErrCode OverwriteAttribute(void* context, API_AttributeRecord* record,
                             API_AttributeDefinitions* definitions) {
    return Guarded(context, "OverwriteAttribute",
                   [&](Host& host) { return host.OverwriteAttribute(record, definitions); });
}

GSErrCode SearchAttribute(void* context, API_AttributeHeader* header) {
    return Guarded(context, "SearchAttribute",
                   [&](Host& host) { return host.SearchAttribute(header); });
}

GSErrCode ReleaseDefinitions(void* context, API_AttributeDefinitions* definitions) {
    return Guarded(context, "ReleaseDefinitions",
                   [&](Host& host) { return host.ReleaseDefinitions(definitions); });
}

GSErrCode GetElementDefaults(void* context, API_ElementRecord* element, API_ElementMemo* memo) {
    return Guarded(context, "GetElementDefaults",
                   [&](Host& host) { return host.GetElementDefaults(element, memo); });
}

GSErrCode ChangeElementDefaults(void* context, API_ElementRecord* element, API_ElementMemo* memo,
                                const API_ElementRecord* mask) {
    // The mask is forwarded as a pointer, unlike the toolbox items above, so a null mask reaches
    // the host.
    return Guarded(context, "ChangeElementDefaults",
                   [&](Host& host) { return host.ChangeElementDefaults(element, memo, mask); });
}

GSErrCode SearchLibraryPart(void* context, API_LibraryPartRecord* part, bool ignoreCase,
                            bool reportDuplicates) {
    return Guarded(context, "SearchLibraryPart", [&](Host& host) {
        return host.SearchLibraryPart(part, ignoreCase, reportDuplicates);
    });
}

GSErrCode GetLibraryPart(void* context, API_LibraryPartRecord* part) {
    return Guarded(context, "GetLibraryPart",
                   [&](Host& host) { return host.GetLibraryPart(part); });
}

// All four results are output pointers. The parameter list that comes back belongs to the caller,
// who hands it back through ReleaseParameterList.
GSErrCode GetLibraryPartParameters(void* context, std::int32_t index, double* a, double* b,
                                   std::int32_t* count, GS::Handle* parameters) {
    return Guarded(context, "GetLibraryPartParameters", [&](Host& host) {
        return host.GetLibraryPartParameters(index, a, b, count, parameters);
    });
}

// Takes the address of the handle, not the handle, so that the host can clear the caller's
// variable as well as free the list.
GSErrCode ReleaseParameterList(void* context, GS::Handle* parameters) {
    return Guarded(context, "ReleaseParameterList",
                   [&](Host& host) { return host.ReleaseParameterList(parameters); });
}

}  // namespace

BPM_HostFunctions ExportHost(Host& host) {
    // Designated initialisers must follow the declaration order of BPM_HostFunctions. A function
    // pointer left out here would become null without a compile error unless the field has its own
    // default, so a new operation needs both a wrapper above and an entry here. Size and version
    // come from the header this code is compiled with.
    return BPM_HostFunctions{
        .size = sizeof(BPM_HostFunctions),
        .version = BPM_ADDON_INTERFACE_VERSION,
        .context = &host,
        .report = Report,
        .registerMenu = RegisterMenu,
        .installMenuHandler = InstallMenuHandler,
        .ownResourceModule = OwnResourceModule,
        .getStringResource = GetStringResource,
        .getOwnLocation = GetOwnLocation,
        .getSpecialLocation = GetSpecialLocation,
        .getLibraries = GetLibraries,
        .addLibrary = AddLibrary,
        .setToolbox = SetToolbox,
        .openToolSettings = OpenToolSettings,
        .openObjectSettings = OpenObjectSettings,
        .createAttribute = CreateAttribute,
        .overwriteAttribute = OverwriteAttribute,
        .searchAttribute = SearchAttribute,
        .releaseDefinitions = ReleaseDefinitions,
        .getElementDefaults = GetElementDefaults,
        .changeElementDefaults = ChangeElementDefaults,
        .searchLibraryPart = SearchLibraryPart,
        .getLibraryPart = GetLibraryPart,
        .getLibraryPartParameters = GetLibraryPartParameters,
        .releaseParameterList = ReleaseParameterList,
    };
}

}  // namespace platform
