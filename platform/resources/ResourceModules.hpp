#pragma once

// The host's table of resource modules: each loaded add-on registers its compiled resources
// here and is known by the number it gets; dialogs, icons and string look-ups find the module's
// resources by that number. One table per process (this library is shared by the host and
// every module it loads).

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/resources/DialogResource.hpp"
#include "platform/resources/ResourceImage.hpp"
#include "platform/resources/ResourceType.hpp"

namespace platform::resources {

// The number by which the host knows a resource module (its ResourceModule).
using ModuleId = std::int32_t;

// Checks the image (FormatError when it breaks the layout) and registers it under a new
// number, never 0 and never reused in the process. The bytes must stay valid until the module is
// unregistered.
ModuleId RegisterModule(std::span<const std::byte> image);
// Forgets the module and then tells every watcher; an unknown number does nothing.
void UnregisterModule(ModuleId module);
// Calls the function with the number of every module unregistered from now on, for the rest of
// the process, so that what was made from a module's resources can go with it. The function
// must not register or unregister modules.
void WatchUnregistering(std::function<void(ModuleId)> watcher);

// The module's image, or null for a number that is not registered. Valid until the module is
// unregistered.
const ResourceImage* FindModule(ModuleId module);

// Registers an image for the lifetime of the object.
class ScopedModule {
public:
    explicit ScopedModule(std::span<const std::byte> image) : id(RegisterModule(image)) {}
    ~ScopedModule() { UnregisterModule(id); }
    ScopedModule(const ScopedModule&) = delete;
    ScopedModule& operator=(const ScopedModule&) = delete;

    ModuleId Id() const { return id; }

private:
    ModuleId id;
};

// Look-ups by module; nothing for an unknown module or a missing resource.
std::optional<std::string> LoadString(ModuleId module, std::int32_t number, std::int32_t item);
std::optional<std::vector<std::string>> LoadStrings(ModuleId module, std::int32_t number);
std::optional<ModuleIdentifier> LoadIdentifier(ModuleId module, std::int32_t number);
std::optional<DialogResource> LoadDialog(ModuleId module, std::int32_t number);
// An icon's or a picture's encoded bytes, valid while the module is registered.
std::optional<std::span<const std::byte>> LoadImageBytes(ModuleId module, ResourceType type,
                                                         std::int32_t number);

}  // namespace platform::resources
