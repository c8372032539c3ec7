/*
 * Runs one callback on several threads, the calling one included, and carries failures back to the
 * caller after the joins.
 */
#include "support/Threads.hpp"

#include <algorithm>
#include <exception>
#include <thread>
#include <vector>

namespace valkor {

void RunOnThreads(std::size_t threads, const std::function<void(std::size_t, std::size_t)>& work) {
    threads = std::max<std::size_t>(1, threads);
    std::vector<std::exception_ptr> failures(threads);
    const auto run = [&](std::size_t first) {
        try {
            work(first, threads);
        } catch (...) {
            // Every thread writes only its own slot, so no lock is needed.
            failures[first] = std::current_exception();
        }
    };
    std::vector<std::thread> workers;
    workers.reserve(threads - 1);
    try {
        for (std::size_t first = 1; first < threads; ++first) {
            workers.emplace_back(run, first);
        }
    } catch (...) {
        // Destroying a joinable thread would end the process, and the workers use this function's
        // locals by reference, so they are joined before the rethrow.
        for (std::thread& worker : workers) {
            worker.join();
        }
        throw;
    }
    run(0);
    for (std::thread& worker : workers) {
        worker.join();
    }
    for (const std::exception_ptr& failure : failures) {
        if (failure) {
            std::rethrow_exception(failure);
        }
    }
}

}  // namespace valkor
