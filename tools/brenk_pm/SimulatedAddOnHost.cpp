#include "SimulatedAddOnHost.hpp"

#include <filesystem>
#include <vector>

#include "Location.hpp"
#include "resources/CompiledResources.hpp"

namespace brenk::tools {

namespace {

// The module file the simulated host reports as the add-on's own location.
constexpr char kModuleFileName[] = "BrenkProductManager.apx";

// The add-on keeps the library of its folder among the libraries in use; so does the tool.
void ActivateFolderLibrary(platform::Host& host, const std::string& dataFolder) {
    const std::filesystem::path library = std::filesystem::path(dataFolder) / "Brenk_2014.lib";
    if (!std::filesystem::exists(library)) {
        return;
    }
    const IO::Location location(library);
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
    host.Environment().SetOwnLocation(
        IO::Location(std::filesystem::path(dataFolder) / kModuleFileName));
    host.Environment().SetOwnResourceModule(resources.Id());
    scope.emplace(host);
    ActivateFolderLibrary(host, dataFolder);
}

}  // namespace brenk::tools
