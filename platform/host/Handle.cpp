#include "platform/host/Handle.hpp"

#include <array>
#include <cstdint>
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
// process (this library is shared by the program and its modules), split into shards that lock
// on their own, so that threads creating side by side do not queue on one lock.
struct alignas(64) Shard {
    std::mutex mutex;
    std::unordered_map<HandleBlock*, std::unique_ptr<HandleBlock>> blocks;
};

constexpr std::size_t kShards = 64;

std::array<Shard, kShards>& Shards() {
    static std::array<Shard, kShards> shards;
    return shards;
}

// The shard of a handle, from its address alone (a stray handle is never read). The allocator
// gives each thread blocks from a region of its own, 64 MB aligned, so that the region's number
// keeps a thread on its own shard; any other spread would be as correct, only slower.
Shard& ShardOf(const HandleBlock* handle) {
    const auto region = reinterpret_cast<std::uintptr_t>(handle) >> 26;
    return Shards()[region % kShards];
}

// The entry of a live handle; the caller holds the shard's lock.
auto CheckedEntry(Shard& shard, Handle handle, const char* operation) {
    auto found = shard.blocks.find(handle);
    if (found == shard.blocks.end()) {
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
    Shard& shard = ShardOf(handle);
    const std::lock_guard lock(shard.mutex);
    shard.blocks.emplace(handle, std::move(block));
    return handle;
}

void DisposeHandle(Handle handle) {
    if (handle == nullptr) {
        return;
    }
    Shard& shard = ShardOf(handle);
    std::unique_ptr<HandleBlock> disposed;  // freed once the lock is given back
    const std::lock_guard lock(shard.mutex);
    auto found = CheckedEntry(shard, handle, "GS::DisposeHandle");
    disposed = std::move(found->second);
    shard.blocks.erase(found);
}

std::size_t HandleSize(Handle handle) {
    if (handle == nullptr) {
        return 0;
    }
    Shard& shard = ShardOf(handle);
    const std::lock_guard lock(shard.mutex);
    return CheckedEntry(shard, handle, "GS::HandleSize")->second->size;
}

void* HandleData(Handle handle) {
    if (handle == nullptr) {
        return nullptr;
    }
    Shard& shard = ShardOf(handle);
    const std::lock_guard lock(shard.mutex);
    return CheckedEntry(shard, handle, "GS::HandleData")->second->data.get();
}

std::size_t LiveHandleCount() {
    std::size_t count = 0;
    for (Shard& shard : Shards()) {
        const std::lock_guard lock(shard.mutex);
        count += shard.blocks.size();
    }
    return count;
}

}  // namespace GS
