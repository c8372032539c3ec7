#pragma once

namespace valkor::ac::interop {

// Puts the library `fileName` beside the add-on module among the host's libraries in use, unless
// it is there already. Without the module's own place, or when the host cannot list its
// libraries, nothing is added; failed host calls pass silently. Needs an installed host
// (platform::NoHostError otherwise); throws only what allocation throws besides.
void ActivateAddOnLibrary(const char* fileName);

}  // namespace valkor::ac::interop
