#pragma once

#include <optional>
#include <string>

#include "platform/host/Host.hpp"
#include "platform/host/HostSlot.hpp"
#include "platform/resources/ResourceModules.hpp"
#include "platform/simulator/SimulatedArchiCAD.hpp"

namespace brenk::tools {

// A simulated ArchiCAD set up as the host of the add-on in `dataFolder`: the project from
// `projectFile` (or an empty one), the add-on module as a file of that folder (so that its data
// files are the folder's), the add-on's compiled resources as its own resource module, the
// folder's library among the libraries in use, and the host installed while the object lives.
// Throws std::runtime_error naming a project file that cannot be loaded.
class SimulatedAddOnHost {
public:
    SimulatedAddOnHost(const std::string& dataFolder,
                       const std::optional<std::string>& projectFile);
    SimulatedAddOnHost(const SimulatedAddOnHost&) = delete;
    SimulatedAddOnHost& operator=(const SimulatedAddOnHost&) = delete;

    platform::SimulatedArchiCAD& Host() { return host; }

private:
    platform::SimulatedArchiCAD host;
    platform::resources::ScopedModule resources;
    std::optional<platform::HostScope> scope;
};

}  // namespace brenk::tools
