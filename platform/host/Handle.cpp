#include "platform/host/Handle.hpp"

#include <memory>
#include <stdexcept>
#include <unordered_map>

namespace GS {

struct HandleBlock {
    std::size_t size = 0;
    std::unique_ptr<std::byte[]> data;
};

namespace {

// Owns every live block, so that a stray handle can be told from a live one.
std::unordered_map<HandleBlock*, std::unique_ptr<HandleBlock>>& LiveBlocks() {
    static std::unordered_map<HandleBlock*, std::unique_ptr<HandleBlock>> blocks;
    return blocks;
}

HandleBlock& CheckedBlock(Handle handle, const char* operation) {
    auto found = LiveBlocks().find(handle);
    if (found == LiveBlocks().end()) {
        throw std::logic_error(std::string(operation) +
                               ": the handle is not live (released twice, or never allocated)");
    }
    return *found->second;
}

}  // namespace

Handle NewHandleClear(std::size_t size) {
    auto block = std::make_unique<HandleBlock>();
    block->size = size;
    if (size > 0) {
        block->data = std::make_unique<std::byte[]>(size);  // value-initialised: zero-filled
    }
    Handle handle = block.get();
    LiveBlocks().emplace(handle, std::move(block));
    return handle;
}

void DisposeHandle(Handle handle) {
    if (handle == nullptr) {
        return;
    }
    CheckedBlock(handle, "GS::DisposeHandle");
    LiveBlocks().erase(handle);
}

std::size_t HandleSize(Handle handle) {
    return handle == nullptr ? 0 : CheckedBlock(handle, "GS::HandleSize").size;
}

void* HandleData(Handle handle) {
    return handle == nullptr ? nullptr : CheckedBlock(handle, "GS::HandleData").data.get();
}

std::size_t LiveHandleCount() {
    return LiveBlocks().size();
}

}  // namespace GS
