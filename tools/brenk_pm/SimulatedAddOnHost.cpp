#include "tools/brenk_pm/SimulatedAddOnHost.hpp"

#include <filesystem>

#include "controller/CatalogueStartup.hpp"
#include "interop/AddOnLibrary.hpp"
#include "platform/host/Location.hpp"
#include "resources/CompiledResources.hpp"

namespace brenk::tools {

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
    // The add-on keeps the library of its folder among the libraries in use; so does the tool.
    valkor::ac::interop::ActivateAddOnLibrary(kLibraryFileName);
}

}  // namespace brenk::tools
