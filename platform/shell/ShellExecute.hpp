#pragma once

// The Windows shell's "open", as the add-on calls it. Wide texts hold UTF-16 code units, one per
// wchar_t element. What happens to a request is set by platform/shell/ShellRequests.hpp.

#include <cstdint>

struct HWND__;
struct HINSTANCE__;
using HWND = HWND__*;
using HINSTANCE = HINSTANCE__*;

inline constexpr int SW_SHOWDEFAULT = 10;

// The window the user works in; this host has no window handles and gives null.
HWND GetActiveWindow();

// Asks the shell to perform `verb` ("open"; null means "open") on `file`, a file path or a web
// address. Every request is recorded. In desktop mode an "open" is handed to the desktop's
// default handler; otherwise nothing is opened. Parameters, the folder and the show mode are
// accepted and not used. The result, as the shell's, is above 32 on success: it is 2 for a null
// or empty target, 11 for text that is not UTF-16 (then nothing is recorded, and a line naming
// the fault goes to standard error), 31 for a verb that is not "open" or a request the desktop
// refused.
HINSTANCE ShellExecuteW(HWND parent, const wchar_t* verb, const wchar_t* file,
                        const wchar_t* parameters, const wchar_t* directory, int showCommand);

namespace platform::shell {

// The number in a result of ShellExecuteW.
inline std::intptr_t ResultCode(HINSTANCE result) {
    return reinterpret_cast<std::intptr_t>(result);
}

}  // namespace platform::shell
