/*
 * Holds the one host table a module was given and runs the module's code under it.
 * ReceiveModuleHost has to come first: until it has stored a host, RunWithModuleHost answers
 * ErrInternal without calling the body. HandOverEntryPoints works in the other direction and
 * touches none of that state.
 */
#include "platform/host/ModuleHost.hpp"

#include <exception>
#include <iostream>
#include <mutex>
#include <optional>

#include "platform/host/HostSlot.hpp"
#include "platform/host/ImportedHost.hpp"

namespace platform {

namespace {

struct ReceivedHost {
    std::mutex mutex;
    std::optional<ImportedHost> host;
};

// A function-local static is built on first use, and the language makes that safe between threads.
ReceivedHost& Received() {
    static ReceivedHost received;
    return received;
}

// A copy of the received host, so that a host received meanwhile on another thread does not
// pull it away from under a running call.
std::optional<ImportedHost> CopyOfReceived() {
    ReceivedHost& received = Received();
    const std::lock_guard lock(received.mutex);
    return received.host;
}

}  // namespace

GSErrCode ReceiveModuleHost(const BPM_HostFunctions* functions) noexcept {
    if (!IsUsable(functions)) {
        return ErrBadParameter;
    }
    ReceivedHost& received = Received();
    const std::lock_guard lock(received.mutex);
    // emplace destroys the earlier host before it builds the new one, so a refused table must be
    // turned away above for that host to survive.
    received.host.emplace(*functions);
    return NoError;
}

GSErrCode RunWithModuleHost(const char* entry, const std::function<GSErrCode()>& body) noexcept {
    try {
        std::optional<ImportedHost> host = CopyOfReceived();
        if (!host) {
            throw NoHostError();
        }
        // Declared after host and so destroyed before it: the scope ends while the copy it was
        // given still exists.
        const HostScope scope(*host);
        return body();
    } catch (const std::exception& error) {
        std::cerr << entry << " failed: " << error.what() << std::endl;
    } catch (...) {
        std::cerr << entry << " failed" << std::endl;
    }
    return ErrInternal;
}

GSErrCode HandOverEntryPoints(BPM_AddOnFunctions* functions,
                              const ModuleEntryPoints& entries) noexcept {
    // The host must set size before the call. A larger size passes, and the assignment below still
    // writes only this side's declaration.
    if (functions == nullptr || functions->size < sizeof(BPM_AddOnFunctions)) {
        return ErrBadParameter;
    }
    *functions = BPM_AddOnFunctions{
        .size = sizeof(BPM_AddOnFunctions),
        .version = BPM_ADDON_INTERFACE_VERSION,
        .checkEnvironment = entries.checkEnvironment,
        .registerInterface = entries.registerInterface,
        .initialize = entries.initialize,
        .freeData = entries.freeData,
        .resourceImage = entries.resourceImage.data(),
        .resourceImageSize = entries.resourceImage.size(),
    };
    return NoError;
}

}  // namespace platform
