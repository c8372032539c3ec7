/*
 * Keeps in memory what the add-on reports and registers, and answers its questions about resources
 * and locations. The driver sets the own module before menus are registered, because registration
 * looks up strings in it; a handler can then be installed for a registered menu, and
 * ChooseMenuCommand calls it. The special folder is the exception: it is worked out from
 * environment variables on each call and created on disk.
 */
#include "platform/simulator/SimulatedEnvironment.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/resources/ResourceModules.hpp"

namespace platform {

namespace {

// An empty path tells GetSpecialLocation that no variable names a folder, which it answers with
// ErrNotFound. With only HOME set to /home/user, the result is
// /home/user/.config/archicad-simulator.
std::filesystem::path SpecialFolderPath() {
    if (const char* named = std::getenv(SpecialFolderVariable);
        named != nullptr && *named != '\0') {
        return named;
    }
    // An empty value counts as unset; joined with the folder name it would give a path relative to
    // the working directory.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0') {
        return std::filesystem::path(config) / "archicad-simulator";
    }
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return std::filesystem::path(home) / ".config" / "archicad-simulator";
    }
    return {};
}

}  // namespace

GSErrCode SimulatedEnvironment::Report(const std::string& utf8Text, bool alert) {
    reports.push_back({utf8Text, alert});
    return NoError;
}

GSErrCode SimulatedEnvironment::RegisterMenu(std::int16_t menuResource, std::int16_t promptResource,
                                             std::int32_t position, std::int32_t flags) {
    // The strings are loaded only to prove that they exist; their text is not kept. This test
    // comes before the one for duplicates.
    if (!platform::resources::LoadString(ownModule, menuResource, 1) ||
        !platform::resources::LoadString(ownModule, menuResource, 2)) {
        return ErrNotFound;
    }
    if (IsRegistered(menuResource)) {
        return ErrExists;
    }
    menus.push_back({menuResource, promptResource, position, flags});
    return NoError;
}

GSErrCode SimulatedEnvironment::InstallMenuHandler(std::int16_t menuResource,
                                                   API_MenuHandler handler) {
    // Tested first, so a null handler answers ErrBadParameter even for a menu that is not
    // registered.
    if (handler == nullptr) {
        return ErrBadParameter;
    }
    if (!IsRegistered(menuResource)) {
        return ErrNotFound;
    }
    // Installing again for the same menu replaces the earlier handler.
    handlers[menuResource] = handler;
    return NoError;
}

GSErrCode SimulatedEnvironment::GetStringResource(GS::UniString* text, std::int32_t resource,
                                                  std::int32_t item, ResourceModule module) const {
    if (text == nullptr) {
        return ErrBadParameter;
    }
    const std::optional<std::string> found =
        platform::resources::LoadString(module, resource, item);
    // Tests for a missing item, not for empty text: an item holding an empty string is a success.
    // On failure the caller's text is unchanged.
    if (!found) {
        return ErrNotFound;
    }
    // A registered image holds valid UTF-8 only.
    *text = GS::UniString(std::string_view(*found));
    return NoError;
}

GSErrCode SimulatedEnvironment::GetOwnLocation(IO::Location* location) const {
    if (location == nullptr) {
        return ErrBadParameter;
    }
    // An empty location stands for one that was never set.
    if (ownLocation.IsEmpty()) {
        return ErrNotFound;
    }
    *location = ownLocation;
    return NoError;
}

GSErrCode SimulatedEnvironment::GetSpecialLocation(std::int32_t number, IO::Location* location) {
    if (number != 6 || location == nullptr) {
        return ErrBadParameter;
    }
    std::filesystem::path folder = SpecialFolderPath();
    if (folder.empty()) {
        return ErrNotFound;
    }
    std::error_code error;
    // The outcome is not read from this call, which also returns false when the folder already
    // exists. The directory test below decides, and it also catches a plain file in the folder's
    // place.
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder, error)) {
        return ErrIO;
    }
    *location = IO::Location(folder);
    return NoError;
}

bool SimulatedEnvironment::IsRegistered(std::int16_t menuResource) const {
    return std::any_of(menus.begin(), menus.end(), [menuResource](const RegisteredMenu& menu) {
        return menu.menuResource == menuResource;
    });
}

GSErrCode SimulatedEnvironment::ChooseMenuCommand(std::int16_t menuResource,
                                                  std::int16_t itemIndex) const {
    auto found = handlers.find(menuResource);
    if (found == handlers.end()) {
        return ErrNotFound;
    }
    // The command lives only for the duration of the call, so a handler must copy what it wants to
    // keep. The item index is passed on as given.
    const API_MenuCommand command{menuResource, itemIndex};
    return found->second(&command);
}

}  // namespace platform
