#include "tools/brenk_pm/SimulatedAddOnHost.hpp"

#include <filesystem>
#include <vector>

#include "controller/CatalogueStartup.hpp"
#include "interop/AddOnPaths.hpp"
#include "platform/host/Location.hpp"
#include "resources/CompiledResources.hpp"

namespace brenk::tools {

namespace {

// The add-on keeps the library of its folder among the libraries in use; so does the tool.
void ActivateLibrary(platform::Host& host, const std::string& library) {
    if (!std::filesystem::exists(library)) {
        return;
    }
    const IO::Location location{std::filesystem::path(library)};
    std::vector<API_LibraryInfo> inUse;
    if (host.GetLibraries(&inUse) != NoError) {
        return;
    }
    for (const API_LibraryInfo& info : inUse) {
        if (info.location == location) {
            return;
        }
    }
    host.AddLibrary(location);
}

}  // namespace

SimulatedAddOnHost::SimulatedAddOnHost(const std::string& dataFolder,
                                       const std::optional<std::string>& projectFile)
    : resources(brenk::resources::CompiledImage()) {
    if (projectFile) {
        host.LoadProject(*projectFile);
    }
    // The simulated add-on module lies in the data folder, beside its data files.
    host.Environment().SetOwnLocation(
        IO::Location(std::filesystem::path(dataFolder) / BPM_ADDON_FILE_NAME));
    host.Environment().SetOwnResourceModule(resources.Id());
    scope.emplace(host);
    ActivateLibrary(host, valkor::ac::interop::DataFilePath(dataFolder, kLibraryFileName));
}

}  // namespace brenk::tools
