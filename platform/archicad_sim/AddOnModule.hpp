#pragma once

#include <filesystem>

#include "platform/host/AddOnInterface.hpp"
#include "platform/host/GSErrCode.hpp"
#include "platform/resources/ResourceModules.hpp"

namespace platform::sim {

// An add-on module loaded as the host loads one: the file opened with dlopen, its two dispatch
// functions resolved, its table of entry points taken and its compiled resources registered as
// a resource module. Unloaded with the object, its resources unregistered first; whoever runs
// its entry points calls its clean-up before that.
class AddOnModule {
public:
    // Throws std::runtime_error naming the file and the reason: it does not load, lacks a
    // dispatch function, or hands over no usable table or a broken resource image.
    explicit AddOnModule(const std::filesystem::path& file);
    ~AddOnModule();
    AddOnModule(const AddOnModule&) = delete;
    AddOnModule& operator=(const AddOnModule&) = delete;

    // The module's entry points; valid while the object lives.
    const BPM_AddOnFunctions& Functions() const { return functions; }
    // The module's resources as the host's resource manager knows them; 0 when it has none.
    resources::ModuleId Resources() const { return resourceModule; }
    // Hands the host's table over (SetImportedFuncAddrs) and answers the module's result.
    GSErrCode HandOver(const BPM_HostFunctions& host) const;

private:
    void* library;
    BPM_SetImportedFuncAddrs setImported = nullptr;
    BPM_AddOnFunctions functions{};
    resources::ModuleId resourceModule = 0;
};

}  // namespace platform::sim
