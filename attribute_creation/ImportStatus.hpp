#pragma once

#include <cstdint>

namespace valkor::ac::interop {

// The result of importing one model attribute into the project.
enum class ImportStatus : std::int32_t {
    // The create call was made and did not answer that the attribute exists (also when it failed
    // otherwise, and when the policy leaves an existing attribute alone).
    Created = 1,
    // A same-named attribute of the kind existed and now holds the model's data.
    Overwritten = 2,
    // A same-named attribute of the kind existed; writing the model's data into it failed.
    OverwriteFailed = 3,
    // Already in the context's table; no host call was made.
    AlreadyImported = 4,
    // The model's data does not fit the host's record (a text longer than its field, a count
    // larger than its field holds); nothing was sent to the host, and the attribute's index is
    // that of the project's attribute of its name, or 0.
    NotCreated = 5,
};

}  // namespace valkor::ac::interop
