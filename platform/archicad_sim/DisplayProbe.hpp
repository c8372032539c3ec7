#pragma once

#include <optional>
#include <string>

namespace platform::sim {

// Why no window can be shown here, or nothing when one can: neither DISPLAY nor WAYLAND_DISPLAY
// is set, or none of them names a display this process can connect to (Qt would abort on it).
// QT_QPA_PLATFORM set is the user's choice of Qt's platform, and is trusted.
std::optional<std::string> NoDisplayReason();

}  // namespace platform::sim
