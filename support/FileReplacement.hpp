#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace valkor {

// A file replacement that did not happen; what() names the file, the step that failed and the
// system's reason, and says what became of the file: "the previous file is unchanged" when there
// was one, "no file was created" when there was none.
class FileReplacementError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Puts `contents` in the place of the file at `path` so that a failure at any point, a full disk
// included, leaves the previous file (or its absence) as it was: writes a new file beside it
// under a name of its own (hidden, unique, created exclusively in the same folder, so that no
// file of the user's and no concurrent replacement is touched), flushes it to disk, renames it
// over the old one and flushes the folder, so that the rename itself survives a crash. The new
// file keeps the old one's permissions; a link at `path` is replaced, not written through. On any
// failure before the rename the new file is removed; then, and when only the flush of the folder
// fails (the contents are in place), FileReplacementError is thrown. Of several replacements of
// one file at once each installs its contents whole or reports that it did not; the last rename
// wins. What a crash between the steps left beside the file goes with the next replacement.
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

// For tests only: what ReplaceFile calls to flush a descriptor to disk (the new file, then its
// folder), in place of fsync, so that a test can see the order and make a flush fail (answer -1
// with errno set). Null, the default, is fsync. Process-wide and unsynchronised, as above.
using SyncFunction = int (*)(int descriptor);
void SetSyncFunction(SyncFunction sync);

}  // namespace valkor
