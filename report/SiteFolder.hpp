#pragma once

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <string>
#include <string_view>

namespace brenk::report {

// A report that could not be written; what() names the folder or file and the system's reason,
// and the folder named by --out is as it was before.
class ReportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The name of the file that marks a folder as a report, so that a later report may replace it.
inline constexpr char kReportMarker[] = ".brenk-report";

// The site being written: every file goes into a new hidden folder beside the target, which
// takes the target's place only once it is whole (Commit), replacing an earlier report there in
// one step. A target that holds anything but an earlier report is refused, so that a mistyped
// --out never deletes a user's files. Without Commit the new folder is removed again. Write and
// Copy may be called from several threads at once.
class SiteFolder {
public:
    // Creates the target's missing parent folders and the new folder beside it. Throws
    // ReportError when the target is a file, a folder that holds other files than a report, or
    // when its parent cannot be written.
    explicit SiteFolder(std::filesystem::path target);
    ~SiteFolder();
    SiteFolder(const SiteFolder&) = delete;
    SiteFolder& operator=(const SiteFolder&) = delete;

    // Writes the file at `relative` ('/'-separated, inside the site) whole, creating its
    // folders. Throws ReportError naming it and the reason.
    void Write(std::string_view relative, std::string_view contents);
    // Copies the file at `source` to `relative`. Throws ReportError as Write does.
    void Copy(const std::filesystem::path& source, std::string_view relative);

    // Flushes every file to disk and puts the new folder in the target's place; the earlier
    // report there goes. Throws ReportError when a step fails, the target unchanged.
    void Commit();

    const std::filesystem::path& Target() const { return target; }
    // The largest file written, as "name" and size in bytes, and the sum of all sizes.
    std::uintmax_t LargestFileSize() const { return largestSize; }
    const std::string& LargestFile() const { return largestName; }
    std::uintmax_t TotalSize() const { return totalSize; }
    std::size_t FileCount() const { return fileCount; }

private:
    std::filesystem::path FileFor(std::string_view relative);
    void Count(std::string_view relative, std::uintmax_t size);

    std::filesystem::path target;
    std::filesystem::path staging;
    bool committed = false;
    std::mutex mutex;
    std::uintmax_t largestSize = 0;
    std::string largestName;
    std::uintmax_t totalSize = 0;
    std::size_t fileCount = 0;
};

}  // namespace brenk::report
