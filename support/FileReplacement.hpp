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
// permissions. A ".new" left by a replacement that was cut short is removed first, whatever its
// permissions, and never written through (a link is removed, not followed); an empty folder of
// that name is removed too, one with entries fails the replacement. On any failure before the
// rename the new file is removed; then, and when only the flush of the folder fails,
// FileReplacementError is thrown.
void ReplaceFile(const std::filesystem::path& path, std::string_view contents);

// The points between a replacement's steps: the new file written but not flushed, flushed and
// closed but not renamed, renamed over the old one but the folder not flushed.
enum class ReplacementStep { Written, Flushed, Renamed };

// For tests only: a function that ReplaceFile calls at each of those points with the step and the
// file it replaces, so that a test can model a crash there (a forked child that _exit()s in it).
// Null, the default, calls nothing. Process-wide and unsynchronised: set it while no replacement
// runs.
using ReplacementStepHook = void (*)(ReplacementStep step, const std::filesystem::path& path);
void SetReplacementStepHook(ReplacementStepHook hook);

}  // namespace valkor
