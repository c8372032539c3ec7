#pragma once

// Internal to bpm_shell.

#include "platform/shell/ShellRequests.hpp"

namespace platform::shell {

void Record(Request request);

}  // namespace platform::shell
