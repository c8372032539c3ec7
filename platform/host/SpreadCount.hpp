#pragma once

#include <array>
#include <atomic>
#include <cstddef>

namespace platform {

// A count that many threads change at once: each thread changes a slot of its own, so that they
// do not take turns at one cache line, and the count is the sum of the slots. Something counted
// on one thread and uncounted on another leaves the sum exact (the slots wrap around alike).
// Constant-initialised, so that a count may be changed during static initialisation.
class SpreadCount {
public:
    void Add() { Slot().fetch_add(1, std::memory_order_relaxed); }
    void Remove() { Slot().fetch_sub(1, std::memory_order_relaxed); }

    // Exact once the threads that changed it are joined, or otherwise synchronised with.
    std::size_t Total() const {
        std::size_t sum = 0;
        for (const PaddedSlot& slot : slots) {
            sum += slot.value.load(std::memory_order_relaxed);
        }
        return sum;
    }

private:
    static constexpr std::size_t kSlots = 64;

    struct alignas(64) PaddedSlot {
        std::atomic<std::size_t> value{0};
    };

    std::atomic<std::size_t>& Slot() {
        static std::atomic<std::size_t> threads{0};
        thread_local const std::size_t mine =
            threads.fetch_add(1, std::memory_order_relaxed) % kSlots;
        return slots[mine].value;
    }

    std::array<PaddedSlot, kSlots> slots{};
};

}  // namespace platform
