#include "platform/resources/ResourceModules.hpp"

#include <map>
#include <memory>
#include <mutex>
#include <utility>

namespace platform::resources {

namespace {

struct ModuleTable {
    std::mutex mutex;
    std::map<ModuleId, std::unique_ptr<const ResourceImage>> modules;
    ModuleId lastId = 0;
    std::vector<std::function<void(ModuleId)>> watchers;
};

// Built on the first call, so registration also works from another file's static initialisers.
ModuleTable& Table() {
    static ModuleTable table;
    return table;
}

}  // namespace

ModuleId RegisterModule(std::span<const std::byte> image) {
    // Parsed before the lock is taken and before a number is used: a FormatError leaves the table
    // as it was.
    auto parsed = std::make_unique<const ResourceImage>(ResourceImage::Parse(image));
    ModuleTable& table = Table();
    const std::lock_guard lock(table.mutex);
    // Incremented before use, so the first module gets 1 and 0 stays free to mean no module.
    const ModuleId id = ++table.lastId;
    table.modules.emplace(id, std::move(parsed));
    return id;
}

void UnregisterModule(ModuleId module) {
    ModuleTable& table = Table();
    std::vector<std::function<void(ModuleId)>> watchers;
    {
        const std::lock_guard lock(table.mutex);
        if (table.modules.erase(module) == 0) {
            return;
        }
        watchers = table.watchers;
    }
    // Outside the lock: a watcher may look modules up.
    for (const auto& watcher : watchers) {
        watcher(module);
    }
}

void WatchUnregistering(std::function<void(ModuleId)> watcher) {
    ModuleTable& table = Table();
    const std::lock_guard lock(table.mutex);
    table.watchers.push_back(std::move(watcher));
}

const ResourceImage* FindModule(ModuleId module) {
    ModuleTable& table = Table();
    const std::lock_guard lock(table.mutex);
    auto found = table.modules.find(module);
    return found == table.modules.end() ? nullptr : found->second.get();
}

std::optional<std::string> LoadString(ModuleId module, std::int32_t number, std::int32_t item) {
    std::optional<std::vector<std::string>> items = LoadStrings(module, number);
    // Items count from 1: with three texts, items 1 to 3 read indexes 0 to 2, while 0 and 4 give
    // nothing.
    if (!items || item < 1 || static_cast<std::size_t>(item) > items->size()) {
        return std::nullopt;
    }
    return (*items)[static_cast<std::size_t>(item) - 1];
}

std::optional<std::vector<std::string>> LoadStrings(ModuleId module, std::int32_t number) {
    const ResourceImage* image = FindModule(module);
    return image != nullptr ? image->Strings(number) : std::nullopt;
}

std::optional<ModuleIdentifier> LoadIdentifier(ModuleId module, std::int32_t number) {
    const ResourceImage* image = FindModule(module);
    return image != nullptr ? image->Identifier(number) : std::nullopt;
}

std::optional<DialogResource> LoadDialog(ModuleId module, std::int32_t number) {
    const ResourceImage* image = FindModule(module);
    return image != nullptr ? image->Dialog(number) : std::nullopt;
}

std::optional<std::span<const std::byte>> LoadImageBytes(ModuleId module, ResourceType type,
                                                         std::int32_t number) {
    // Find returns the raw data of any type, so the other kinds are turned away here.
    if (type != ResourceType::Icon && type != ResourceType::Picture) {
        return std::nullopt;
    }
    const ResourceImage* image = FindModule(module);
    return image != nullptr ? image->Find(type, number) : std::nullopt;
}

}  // namespace platform::resources
