#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace valkor {

// A file replacement that did not happen; what() names the file, the step that failed and the
// system's reason, and says that the previous file is unchanged.
class FileReplacementError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Puts `contents` in the place of the file at `path` so that a failure at any point, a full disk
// included, leaves the previous file (or its absence) as it was: writes a new file beside it (the
// path with ".new" appended), flushes it to disk, renames it over the old one and flushes the
// folder, so that the rename itself survives a crash. The new file keeps the old one's
// permissions. On any failure before the rename the new file is removed; then, and when only the
// flush of the folder fails, FileReplacementError is thrown.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

}  // namespace valkor
