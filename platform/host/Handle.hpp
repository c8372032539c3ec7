#pragma once

#include <cstddef>

namespace GS {

struct HandleBlock;

// A host memory block: a non-owning reference to memory the handle allocator keeps until
// DisposeHandle. Host lists (definition-block lists, parameter lists) are handles whose
// size is a whole number of entries. The allocator is the process's one (the program and every
// module it loads share it, so a handle may be disposed on either side) and may be called from
// several threads at once.
using Handle = HandleBlock*;

// A new zero-filled block of the given size (0 allowed); throws std::bad_alloc.
Handle NewHandleClear(std::size_t size);

// Frees the block; a null handle does nothing. A handle that is not live (released twice,
// never allocated) throws std::logic_error instead of corrupting memory.
void DisposeHandle(Handle handle);

// Size and data of a live block; a non-live handle throws std::logic_error, a null handle
// has size 0 and no data.
std::size_t HandleSize(Handle handle);
void* HandleData(Handle handle);

// Number of blocks allocated and not yet disposed, in the whole process: tests compare it
// before and after a piece of code to prove that every list it allocated was released.
std::size_t LiveHandleCount();

// Typed views of a handle that holds an array of trivially copyable entries.
template <class Entry>
Handle NewHandleOf(std::size_t count) {
    return NewHandleClear(count * sizeof(Entry));
}

template <class Entry>
Entry* HandleItems(Handle handle) {
    return static_cast<Entry*>(HandleData(handle));
}

template <class Entry>
std::size_t HandleItemCount(Handle handle) {
    return HandleSize(handle) / sizeof(Entry);
}

}  // namespace GS
