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
    return platform::HandOverEntryPoints(functions,
                                         {
                                             .checkEnvironment = brenk::addon::CheckEnvironment,
                                             .registerInterface = brenk::addon::RegisterInterface,
                                             .initialize = brenk::addon::Initialize,
                                             .freeData = brenk::addon::FreeData,
                                             .resourceImage = brenk::resources::CompiledImage(),
                                         });
}

BPM_ADDON_EXPORT GSErrCode SetImportedFuncAddrs(const BPM_HostFunctions* functions) {
    return platform::ReceiveModuleHost(functions);
}
