/*
 * Finds out whether a window can be shown by connecting to the displays the environment names, and
 * gives a reason when none answers. A platform set in QT_QPA_PLATFORM settles it without a
 * connection. Otherwise Wayland is tried before X, and one answer is enough.
 */
#include "platform/dg/DisplayProbe.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdlib>
#include <cstring>
#include <string_view>

namespace DG {

namespace {

std::string Variable(const char* name) {
    // Unset and empty variables come out alike.
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

bool XDisplayReachable(const std::string& display) {
    xcb_connection_t* connection = xcb_connect(display.c_str(), nullptr);
    // xcb_connect returns no null: a failed connection is an object carrying an error, and still
    // has to be disconnected.
    const bool reachable = xcb_connection_has_error(connection) == 0;
    xcb_disconnect(connection);
    return reachable;
}

// The compositor's socket: the name itself when absolute, else in the runtime folder.
bool WaylandDisplayReachable(const std::string& display) {
    std::string path = display;
    if (!path.starts_with('/')) {
        const std::string runtime = Variable("XDG_RUNTIME_DIR");
        if (runtime.empty()) {
            return false;
        }
        path = runtime + "/" + display;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The terminating zero must fit too: a sun_path of 108 bytes takes at most 107 characters.
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    const bool reachable =
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return reachable;
}

}  // namespace

std::optional<std::string> NoDisplayReason() {
    if (!Variable("QT_QPA_PLATFORM").empty()) {
        return std::nullopt;
    }
    const std::string x = Variable("DISPLAY");
    const std::string wayland = Variable("WAYLAND_DISPLAY");
    if (x.empty() && wayland.empty()) {
        return "There is no display to show the window on";
    }
    if ((!wayland.empty() && WaylandDisplayReachable(wayland)) ||
        (!x.empty() && XDisplayReachable(x))) {
        return std::nullopt;
    }
    // When both are set and fail, only the X display is named.
    return "The display " + (x.empty() ? wayland : x) + " cannot be reached to show the window on";
}

}  // namespace DG
