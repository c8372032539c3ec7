/*
 * Builds a report out of sight and swaps it into place at the end, so a run that fails part way
 * leaves the old contents standing. The constructor settles the target path and claims the staging
 * folder; both paths stay fixed afterwards, so threads can resolve files without a lock. Each file
 * gets its path from FileFor and is added up by Count, whose tallies the mutex guards. Commit
 * comes last, once no thread is still writing, and its flag tells the destructor whether staging
 * must still be removed.
 */
#include "report/SiteFolder.hpp"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

namespace brenk::report {

namespace fs = std::filesystem;

namespace {

std::string Reason(int error) {
    return std::generic_category().message(error);
}

std::string Shown(const fs::path& path) {
    return "\"" + path.string() + "\"";
}

// A name of our own beside the target, hidden and not yet taken.
fs::path NewBeside(const fs::path& target, const char* role) {
    std::random_device seed;
    std::mt19937_64 random(seed());
    // mkdir tests and claims a name in one step, so two runs cannot share a folder; only EEXIST
    // leads to another try. For the target /srv/out and the role report, a candidate looks like
    // /srv/.out.report-48213.
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate =
            target.parent_path() / ("." + target.filename().string() + "." + role + "-" +
                                    std::to_string(random() % 1000000000ULL));
        if (::mkdir(candidate.c_str(), 0755) == 0) {
            return candidate;
        }
        if (errno != EEXIST) {
            throw ReportError("cannot write the report beside " + Shown(target) + ": " +
                              Reason(errno) + "; nothing was written");
        }
    }
    throw ReportError("cannot find a free name beside " + Shown(target) + "; nothing was written");
}

// Whether the folder may be replaced: empty, or an earlier report.
bool Replaceable(const fs::path& folder) {
    // The marker alone decides for a folder that has one; its other files are not looked at.
    // Otherwise is_empty must succeed, so a folder that cannot be read is not replaceable.
    std::error_code error;
    if (fs::exists(folder / kReportMarker, error)) {
        return true;
    }
    return fs::is_empty(folder, error) && !error;
}

void WriteAll(int descriptor, std::string_view contents) {
    while (!contents.empty()) {
        // write may take only part of the data: of 10000 bytes with 4096 taken, 5904 remain for
        // the next round. A call interrupted by a signal is repeated unchanged.
        const ssize_t written = ::write(descriptor, contents.data(), contents.size());
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            throw std::system_error(errno, std::generic_category());
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
}

}  // namespace

SiteFolder::SiteFolder(fs::path targetPath) : target(fs::absolute(std::move(targetPath))) {
    // Normalising keeps a trailing slash, so /srv/out/ has an empty file name until parent_path
    // makes it /srv/out. Otherwise the hidden folder would be created inside the target.
    target = target.lexically_normal();
    if (!target.has_filename()) {
        target = target.parent_path();
    }
    std::error_code error;
    // Links are not followed here, so a link is refused even when it leads to a folder.
    const fs::file_status status = fs::symlink_status(target, error);
    if (fs::exists(status)) {
        if (!fs::is_directory(status)) {
            throw ReportError("--out " + Shown(target) + " is not a folder; nothing was written");
        }
        if (!Replaceable(target)) {
            throw ReportError("--out " + Shown(target) +
                              " holds files that are not a report; name a new or empty folder, "
                              "or an earlier report's; nothing was written");
        }
    }
    fs::create_directories(target.parent_path(), error);
    if (error) {
        throw ReportError("cannot create the folder " + Shown(target.parent_path()) + ": " +
                          error.message() + "; nothing was written");
    }
    // This has to stay the last step: the destructor does not run when the constructor throws, so
    // a later failure would leave the staging folder behind.
    staging = NewBeside(target, "report");
}

SiteFolder::~SiteFolder() {
    if (!committed && !staging.empty()) {
        std::error_code ignored;
        fs::remove_all(staging, ignored);
    }
}

fs::path SiteFolder::FileFor(std::string_view relative) {
    const fs::path file = staging / fs::path(relative);
    std::error_code error;
    fs::create_directories(file.parent_path(), error);
    if (error) {
        throw ReportError("cannot write the report's " + std::string(relative) + " beside " +
                          Shown(target) + ": " + error.message() + "; " + Shown(target) +
                          " is unchanged");
    }
    return file;
}

void SiteFolder::Count(std::string_view relative, std::uintmax_t size) {
    const std::lock_guard<std::mutex> lock(mutex);
    totalSize += size;
    ++fileCount;
    // Strictly greater, so of equally large files the first one counted keeps its place, and empty
    // files never set largestName.
    if (size > largestSize) {
        largestSize = size;
        largestName = relative;
    }
}

void SiteFolder::Write(std::string_view relative, std::string_view contents) {
    const fs::path file = FileFor(relative);
    const int descriptor = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    try {
        if (descriptor < 0) {
            throw std::system_error(errno, std::generic_category());
        }
        WriteAll(descriptor, contents);
        if (::close(descriptor) != 0) {
            throw std::system_error(errno, std::generic_category());
        }
    } catch (const std::system_error& failure) {
        if (descriptor >= 0) {
            ::close(descriptor);
        }
        throw ReportError("cannot write the report's " + std::string(relative) + " beside " +
                          Shown(target) + ": " + Reason(failure.code().value()) + "; " +
                          Shown(target) + " is unchanged");
    }
    Count(relative, contents.size());
}

void SiteFolder::Copy(const fs::path& source, std::string_view relative) {
    const fs::path file = FileFor(relative);
    std::error_code error;
    fs::copy_file(source, file, fs::copy_options::overwrite_existing, error);
    if (error) {
        throw ReportError("cannot copy " + Shown(source) + " into the report beside " +
                          Shown(target) + ": " + error.message() + "; " + Shown(target) +
                          " is unchanged");
    }
    Count(relative, fs::file_size(file, error));
}

void SiteFolder::Commit() {
    // Going through Write, the marker is itself counted in the tallies, with its 16 bytes.
    Write(kReportMarker, "brenk-pm report\n");
    const std::string unchanged = "; " + Shown(target) + " is unchanged";
    // One flush of the file system for the whole site, rather than one per file.
    const int folder = ::open(staging.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0 || ::syncfs(folder) != 0) {
        // Kept at once, because the close below may change errno.
        const int reason = errno;
        if (folder >= 0) {
            ::close(folder);
        }
        throw ReportError("cannot flush the report beside " + Shown(target) + ": " +
                          Reason(reason) + unchanged);
    }
    ::close(folder);

    std::error_code error;
    // With no target a plain rename is enough. Should a folder with files appear after this check,
    // the rename fails instead of replacing it.
    if (!fs::exists(fs::symlink_status(target, error))) {
        if (::rename(staging.c_str(), target.c_str()) != 0) {
            throw ReportError("cannot put the report in place at " + Shown(target) + ": " +
                              Reason(errno) + unchanged);
        }
        committed = true;
        return;
    }
    // The target was checked when the work began; a file put there meanwhile is no report.
    if (!fs::is_directory(fs::symlink_status(target, error)) || !Replaceable(target)) {
        throw ReportError("--out " + Shown(target) +
                          " has changed meanwhile and holds files that are not a report" +
                          unchanged);
    }
    // The exchange swaps the two names in one step, so the target is at no moment missing. It
    // needs both to exist, hence the separate branch above.
    if (::renameat2(AT_FDCWD, staging.c_str(), AT_FDCWD, target.c_str(), RENAME_EXCHANGE) != 0) {
        throw ReportError("cannot put the report in place at " + Shown(target) + ": " +
                          Reason(errno) + unchanged);
    }
    // Set before the old report is deleted: the new one is already in place, and a failed deletion
    // only leaves the hidden folder behind.
    committed = true;
    // The earlier report now stands where the new one was written.
    fs::remove_all(staging, error);
}

}  // namespace brenk::report
