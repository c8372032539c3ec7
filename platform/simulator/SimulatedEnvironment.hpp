#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/AddOnRecords.hpp"
#include "platform/host/GSErrCode.hpp"
#include "platform/host/Location.hpp"
#include "platform/host/UniString.hpp"

namespace platform {

struct ReportEntry {
    std::string text;
    bool alert;
};

struct RegisteredMenu {
    std::int16_t menuResource;
    std::int16_t promptResource;
    std::int32_t position;
    std::int32_t flags;
};

// The environment variable that, when set, names the simulated host's special folder 6.
inline constexpr const char* SpecialFolderVariable = "ARCHICAD_SIM_SPECIAL_FOLDER";

// What lies around the project: the report window, the add-on module's resource module and
// location, its menus, and the host's special folder.
class SimulatedEnvironment {
public:
    GSErrCode Report(const std::string& utf8Text, bool alert);
    // Needs items 1 and 2 of the menu's string resource in the own resource module
    // (ErrNotFound otherwise); registering a menu twice answers ErrExists.
    GSErrCode RegisterMenu(std::int16_t menuResource, std::int16_t promptResource,
                           std::int32_t position, std::int32_t flags);
    // Needs a registered menu (ErrNotFound otherwise) and a handler (ErrBadParameter).
    GSErrCode InstallMenuHandler(std::int16_t menuResource, API_MenuHandler handler);
    // The add-on's module as the driver set it; 0 (no module) until then.
    ResourceModule OwnResourceModule() const { return ownModule; }
    // From the module's compiled resources, as platform::resources registered them; a module
    // that is not registered, or a missing resource or item, answers ErrNotFound.
    GSErrCode GetStringResource(GS::UniString* text, std::int32_t resource, std::int32_t item,
                                ResourceModule module) const;
    // ErrNotFound until a location is set.
    GSErrCode GetOwnLocation(IO::Location* location) const;
    // Number 6 only (ErrBadParameter for another): the folder named by the environment
    // variable ARCHICAD_SIM_SPECIAL_FOLDER when it is set and not empty, else
    // "archicad-simulator" in the user's configuration folder ($XDG_CONFIG_HOME, or
    // $HOME/.config). The folder is created when missing (ErrIO if that fails).
    static GSErrCode GetSpecialLocation(std::int32_t number, IO::Location* location);

    // --- driving the simulation
    // The add-on's resources: a module registered with platform::resources (RegisterModule or
    // ScopedModule), which must stay registered while the host uses it.
    void SetOwnResourceModule(ResourceModule module) { ownModule = module; }
    void SetOwnLocation(const IO::Location& location) { ownLocation = location; }
    // The user chooses a menu command: calls the installed handler with it and answers its
    // result; ErrNotFound when no handler is installed for the menu.
    GSErrCode ChooseMenuCommand(std::int16_t menuResource, std::int16_t itemIndex) const;

    // --- inspecting it
    const std::vector<ReportEntry>& Reports() const { return reports; }
    const std::vector<RegisteredMenu>& Menus() const { return menus; }
    bool HasMenuHandler(std::int16_t menuResource) const { return handlers.contains(menuResource); }
    // The handler installed for the menu, for calling it as no menu command would; null when
    // none is.
    API_MenuHandler MenuHandler(std::int16_t menuResource) const {
        const auto found = handlers.find(menuResource);
        return found == handlers.end() ? nullptr : found->second;
    }

private:
    bool IsRegistered(std::int16_t menuResource) const;

    std::vector<ReportEntry> reports;
    ResourceModule ownModule = 0;
    IO::Location ownLocation;
    std::vector<RegisteredMenu> menus;
    std::map<std::int16_t, API_MenuHandler> handlers;
};

}  // namespace platform
