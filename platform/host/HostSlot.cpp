/*
 * Keeps the current host in one pointer per thread, which HostScope objects swap and restore like
 * a stack and CurrentHost reads.
 */
#include "platform/host/HostSlot.hpp"

namespace platform {

namespace {

// Starts as null in each new thread; a host installed by the thread that started it is not
// inherited.
thread_local Host* installedHost = nullptr;

}  // namespace

NoHostError::NoHostError()
    : std::logic_error(
          "platform::CurrentHost: no host is installed (install one with platform::HostScope)") {}

Host& CurrentHost() {
    if (installedHost == nullptr) {
        throw NoHostError();
    }
    return *installedHost;
}

// The old pointer is saved in the initialiser list, before the body overwrites it.
HostScope::HostScope(Host& host) : previous(installedHost) {
    installedHost = &host;
}

HostScope::~HostScope() {
    // Restores blindly, which is why the order matters: if outer scope A ended before inner scope
    // B, the slot would become empty while B still lived, and B's end would then put A's host
    // back.
    installedHost = previous;
}

}  // namespace platform
