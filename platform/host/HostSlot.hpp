#pragma once

// The installed host: the host that the code of this module (or program) calls. Each module and
// the program that loads it link their own copy of this slot, so that a module calls the host it
// was handed at load (see platform/host/AddOnInterface.hpp) and never one installed elsewhere.
// The slot is per thread: a HostScope installs a host for the calling thread only, so that
// threads may each drive a host of their own.

#include <stdexcept>

#include "platform/host/Host.hpp"

namespace platform {

// Thrown by CurrentHost when no host is installed.
class NoHostError : public std::logic_error {
public:
    NoHostError();
};

// The host installed on the calling thread; throws NoHostError when there is none.
Host& CurrentHost();

// Installs a host on the calling thread for the lifetime of the scope and restores the previous
// one (or none) afterwards. The host must outlive the scope; scopes nest and must end in reverse
// order, on the thread that made them.
class HostScope {
public:
    explicit HostScope(Host& host);
    ~HostScope();
    HostScope(const HostScope&) = delete;
    HostScope& operator=(const HostScope&) = delete;

private:
    Host* previous;
};

}  // namespace platform
