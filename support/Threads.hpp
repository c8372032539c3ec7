#pragma once

#include <cstddef>
#include <functional>

namespace valkor {

// Runs work(first, step) for every first from 0 to threads - 1, each on a thread of its own (the
// calling thread takes 0), with step = threads, and waits for all of them; below 1 counts as 1.
// Rethrows the first failure in the order of `first` once all are done; throws std::system_error
// when a thread cannot be started (after waiting for those that were).
void RunOnThreads(std::size_t threads, const std::function<void(std::size_t, std::size_t)>& work);

}  // namespace valkor
