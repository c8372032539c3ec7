#pragma once

#include <optional>
#include <string>

namespace DG {

// Why no window can be shown here, or nothing when one can: neither DISPLAY nor WAYLAND_DISPLAY
// is set, or none of them names a display this process can connect to (Qt would abort on it).
// QT_QPA_PLATFORM set is the user's choice of Qt's platform, and is trusted. Connects to the
// display to tell, so call it before the application exists, not per dialog.
std::optional<std::string> NoDisplayReason();

}  // namespace DG
