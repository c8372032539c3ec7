#include "platform/host/Handle.hpp"

#include <memory>
#include <mutex>
#include <stdexcept>
#include <unordered_map>

namespace GS {

struct HandleBlock {
    std::size_t size = 0;
    std::unique_ptr<std::byte[]> data;
};

namespace {

// Owns every live block, so that a stray handle can be told from a live one. One registry per
// process (this library is shared by the program and its modules), locked for each operation.
struct Registry {
    std::mutex mutex;
    std::unordered_map<HandleBlock*, std::unique_ptr<HandleBlock>> blocks;
};

Registry& LiveBlocks() {
    static Registry registry;
    return registry;
}

// The entry of a live handle; the caller holds the registry's lock.
auto CheckedEntry(Registry& registry, Handle handle, const char* operation) {
    auto found = registry.blocks.find(handle);
    if (found == registry.blocks.end()) {
        throw std::logic_error(std::string(operation) +
                               ": the handle is not live (released twice, or never allocated)");
    }
    return found;
}

}  // namespace

Handle NewHandleClear(std::size_t size) {
    auto block = std::make_unique<HandleBlock>();
    block->size = size;
    if (size > 0) {
        block->data = std::make_unique<std::byte[]>(size);  // value-initialised: zero-filled
    }
    Handle handle = block.get();
    Registry& registry = LiveBlocks();
    const std::lock_guard lock(registry.mutex);
    registry.blocks.emplace(handle, std::move(block));
    return handle;
}

void DisposeHandle(Handle handle) {
    if (handle == nullptr) {
        return;
    }
    Registry& registry = LiveBlocks();
    std::unique_ptr<HandleBlock> disposed;  // freed once the lock is given back
    const std::lock_guard lock(registry.mutex);
    auto found = CheckedEntry(registry, handle, "GS::DisposeHandle");
    disposed = std::move(found->second);
    registry.blocks.erase(found);
}

std::size_t HandleSize(Handle handle) {
    if (handle == nullptr) {
        return 0;
    }
    Registry& registry = LiveBlocks();
    const std::lock_guard lock(registry.mutex);
    return CheckedEntry(registry, handle, "GS::HandleSize")->second->size;
}

void* HandleData(Handle handle) {
    if (handle == nullptr) {
        return nullptr;
    }
    Registry& registry = LiveBlocks();
    const std::lock_guard lock(registry.mutex);
    return CheckedEntry(registry, handle, "GS::HandleData")->second->data.get();
}

std::size_t LiveHandleCount() {
    Registry& registry = LiveBlocks();
    const std::lock_guard lock(registry.mutex);
    return registry.blocks.size();
}

}  // namespace GS
