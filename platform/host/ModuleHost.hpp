#pragma once

// The host a module was handed at load, kept for as long as the module is loaded. This target is
// static, so each module links its own: a module only ever calls the host that loaded it, and
// the program's own installed host stays the program's.

#include <cstddef>
#include <functional>
#include <span>

#include "platform/host/AddOnInterface.hpp"
#include "platform/host/GSErrCode.hpp"

namespace platform {

// For the module's SetImportedFuncAddrs: keeps a copy of the table (as a platform::ImportedHost)
// as the module's host. A table that IsUsable refuses answers ErrBadParameter and leaves the host
// received before, or none.
GSErrCode ReceiveModuleHost(const BPM_HostFunctions* functions) noexcept;

// For every other function the module exports: runs `body` with the module's host installed on
// the calling thread (a HostScope) and answers what body answers. Nothing leaves as an exception:
// what body throws, and the NoHostError of a module that received no host, becomes one line on
// std::cerr naming `entry` and the reason, and ErrInternal.
GSErrCode RunWithModuleHost(const char* entry, const std::function<GSErrCode()>& body) noexcept;

// What a module hands its host: its entry points and its compiled resource image (constant data
// of the module, valid while it is loaded).
struct ModuleEntryPoints {
    GSErrCode (*checkEnvironment)(API_AddOnEnvironment* environment);
    GSErrCode (*registerInterface)();
    GSErrCode (*initialize)();
    GSErrCode (*freeData)();
    std::span<const std::byte> resourceImage;
};

// For the module's GetExportedFuncAddrs: fills the host's table with the entry points, this
// side's size and version. A null table, or one smaller than this side's declaration, answers
// ErrBadParameter and is left alone.
GSErrCode HandOverEntryPoints(BPM_AddOnFunctions* functions,
                              const ModuleEntryPoints& entries) noexcept;

}  // namespace platform
