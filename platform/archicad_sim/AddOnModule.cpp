/*
 * Loads an add-on module and takes from it what a host needs: the two dispatch functions, the
 * table of entry points and the resource image. The constructor does this step by step and closes
 * the library again when a later step fails, because an object whose constructor throws gets no
 * destructor call. HandOver is a separate step on the finished object and passes the host's table
 * the other way.
 */
#include "platform/archicad_sim/AddOnModule.hpp"

#include <dlfcn.h>

#include <cstring>
#include <exception>
#include <span>
#include <stdexcept>
#include <string>

namespace platform::sim {

namespace {

std::string Named(const std::filesystem::path& file, const std::string& reason) {
    return "The add-on module " + file.string() + " " + reason;
}

template <class Pointer>
Pointer Resolve(void* library, const char* symbol) {
    // dlsym answers an object pointer. Copying its bytes avoids a cast to a function pointer,
    // which C++ supports only conditionally. A missing symbol gives null.
    void* address = dlsym(library, symbol);
    Pointer function = nullptr;
    if (address != nullptr) {
        std::memcpy(&function, &address, sizeof function);
    }
    return function;
}

}  // namespace

AddOnModule::AddOnModule(const std::filesystem::path& file)
    : library(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)) {
    if (library == nullptr) {
        const char* reason = dlerror();
        throw std::runtime_error(Named(file, std::string("does not load: ") +
                                                 (reason != nullptr ? reason : "unknown reason")));
    }
    try {
        const auto getExported = Resolve<BPM_GetExportedFuncAddrs>(library, "GetExportedFuncAddrs");
        setImported = Resolve<BPM_SetImportedFuncAddrs>(library, "SetImportedFuncAddrs");
        if (getExported == nullptr || setImported == nullptr) {
            throw std::runtime_error(
                Named(file, "does not export GetExportedFuncAddrs and SetImportedFuncAddrs"));
        }
        // Set before the call, so that the module can see how much room the table has.
        functions.size = sizeof functions;
        const GSErrCode result = getExported(&functions);
        if (result != NoError || !IsUsable(&functions)) {
            throw std::runtime_error(
                Named(file, std::string("hands over no usable table of entry points (") +
                                ErrorName(result) + ", interface version " +
                                std::to_string(functions.version) + ", this host's " +
                                std::to_string(BPM_ADDON_INTERFACE_VERSION) + ")"));
        }
        // The last step that can fail: when it throws, no registered resources are left behind.
        // Without an image the id stays 0.
        if (functions.resourceImageSize > 0) {
            resourceModule = resources::RegisterModule(
                std::span<const std::byte>(static_cast<const std::byte*>(functions.resourceImage),
                                           functions.resourceImageSize));
        }
    } catch (const resources::FormatError& error) {
        dlclose(library);
        throw std::runtime_error(Named(file, std::string("has broken resources: ") + error.what()));
    } catch (...) {
        dlclose(library);
        throw;
    }
}

AddOnModule::~AddOnModule() {
    // The image's address came from the module, so the registration ends while the library is
    // still loaded.
    resources::UnregisterModule(resourceModule);
    dlclose(library);
}

GSErrCode AddOnModule::HandOver(const BPM_HostFunctions& host) const {
    return setImported(&host);
}

}  // namespace platform::sim
