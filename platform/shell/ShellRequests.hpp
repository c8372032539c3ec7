#pragma once

// What this host does with the shell's requests: it records each one for inspection, and opens
// them only in desktop mode (the windowed simulator turns it on; tests and headless runs keep
// it off).

#include <string>
#include <vector>

namespace platform::shell {

struct Request {
    std::string verb;    // UTF-8; "open" where the caller gave none
    std::string target;  // UTF-8

    friend bool operator==(const Request&, const Request&) = default;
};

// Every request since the last ClearRequests, oldest first.
std::vector<Request> Requests();
void ClearRequests();

// Off by default. In desktop mode an "open" goes to QDesktopServices: a text that begins with a
// scheme ("https:", "mailto:") as an address, anything else as a local file. It needs the
// program's Qt GUI application; without one the request fails.
void SetDesktopMode(bool on);
bool DesktopMode();

}  // namespace platform::shell
