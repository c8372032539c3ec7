// The two functions the module exports, through which it meets the host that loads it (see
// platform/host/AddOnInterface.hpp): the module's entry points and compiled resources one way,
// the host's operations the other.

#include <cstddef>
#include <span>

#include "addon/EntryPoints.hpp"
#include "platform/host/AddOnInterface.hpp"
#include "platform/host/ModuleHost.hpp"
#include "resources/CompiledResources.hpp"

BPM_ADDON_EXPORT GSErrCode GetExportedFuncAddrs(BPM_AddOnFunctions* functions) {
    if (functions == nullptr || functions->size < sizeof(BPM_AddOnFunctions)) {
        return platform::ErrBadParameter;
    }
    try {
        const std::span<const std::byte> image = brenk::resources::CompiledImage();
        *functions = BPM_AddOnFunctions{
            .size = sizeof(BPM_AddOnFunctions),
            .version = BPM_ADDON_INTERFACE_VERSION,
            .checkEnvironment = brenk::addon::CheckEnvironment,
            .registerInterface = brenk::addon::RegisterInterface,
            .initialize = brenk::addon::Initialize,
            .freeData = brenk::addon::FreeData,
            .resourceImage = image.data(),
            .resourceImageSize = image.size(),
        };
        return NoError;
    } catch (...) {
        return platform::ErrInternal;
    }
}

BPM_ADDON_EXPORT GSErrCode SetImportedFuncAddrs(const BPM_HostFunctions* functions) {
    return platform::ReceiveModuleHost(functions);
}
