/*
 * Holds the recorded shell requests and the desktop switch in one shared state for the process.
 * Each function takes the same mutex for its own short step, so two calls in a row are not one
 * atomic step.
 */
#include "platform/shell/ShellRequests.hpp"

#include <mutex>
#include <utility>

#include "platform/shell/ShellState.hpp"

namespace platform::shell {

namespace {

struct State {
    std::mutex mutex;
    std::vector<Request> requests;
    bool desktop = false;
};

State& Shared() {
    static State state;
    return state;
}

}  // namespace

void Record(Request request) {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.requests.push_back(std::move(request));
}

std::vector<Request> Requests() {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    // The copy is made before the lock is released, so later requests don't change the caller's
    // list.
    return state.requests;
}

void ClearRequests() {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.requests.clear();
}

void SetDesktopMode(bool on) {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    state.desktop = on;
}

bool DesktopMode() {
    State& state = Shared();
    const std::lock_guard lock(state.mutex);
    return state.desktop;
}

}  // namespace platform::shell
