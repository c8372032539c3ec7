#include "support/FileReplacement.hpp"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <random>
#include <system_error>

namespace valkor {

namespace {

ReplacementStepHook stepHook = nullptr;
SyncFunction syncFunction = nullptr;

void Reached(ReplacementStep step, const std::filesystem::path& path) {
    if (stepHook != nullptr) {
        stepHook(step, path);
    }
}

int Sync(int descriptor) {
    return syncFunction != nullptr ? syncFunction(descriptor) : ::fsync(descriptor);
}

// Closes the descriptor on every path out; a failing close is reported by Close().
class Descriptor {
public:
    explicit Descriptor(int fd) : fd(fd) {}
    ~Descriptor() {
        if (fd >= 0) {
            ::close(fd);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    int Get() const { return fd; }
    bool Close() {
        const int closing = fd;
        fd = -1;
        return ::close(closing) == 0;
    }

private:
    int fd;
};

bool WriteAll(int fd, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = ::write(fd, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            if (written == 0) {
                errno = EIO;
            }
            return false;
        }
        contents.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

struct Failure {
    std::string step;
    int error;
};

// The prefix of the new files of replacements of `path`: hidden, named after the file.
std::string NewFilePrefix(const std::filesystem::path& path) {
    return "." + path.filename().string() + ".";
}

// A name beside the target that no one else uses: concurrent replacements of one file, and a
// user's own "FILE.new", must never meet in it. It holds the process's number, so that a later
// replacement can tell what a crashed one left.
std::filesystem::path CandidateName(const std::filesystem::path& path) {
    thread_local std::mt19937_64 random(
        std::random_device{}() ^
        static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()));
    char suffix[64];
    std::snprintf(suffix, sizeof suffix, "%ld.%016llx.tmp", static_cast<long>(::getpid()),
                  static_cast<unsigned long long>(random()));
    std::filesystem::path candidate = path;
    candidate.replace_filename(NewFilePrefix(path) + suffix);
    return candidate;
}

// Removes the new files that replacements of `path` by processes that no longer run left behind:
// a crash between the steps. Those of running processes may be theirs still, and stay.
void RemoveLeftovers(const std::filesystem::path& path) {
    const std::string prefix = NewFilePrefix(path);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::string name = entry->path().filename().string();
        if (!name.starts_with(prefix) || !name.ends_with(".tmp")) {
            continue;
        }
        char* rest = nullptr;
        const long pid = std::strtol(name.c_str() + prefix.size(), &rest, 10);
        struct stat left {};
        if (pid <= 0 || *rest != '.' || pid == static_cast<long>(::getpid()) ||
            ::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH ||
            ::lstat(entry->path().c_str(), &left) != 0 || !S_ISREG(left.st_mode)) {
            continue;
        }
        ::unlink(entry->path().c_str());
    }
}

// The new file, created exclusively (never through a link) under a fresh name.
int CreateNewFile(const std::filesystem::path& path, std::filesystem::path& newFile) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        newFile = CandidateName(path);
        const int fd =
            ::open(newFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    errno = EEXIST;
    return -1;
}

// Writes the new file and flushes it to disk.
std::optional<Failure> WriteNewFile(int fd, const std::filesystem::path& path,
                                    std::string_view contents) {
    Descriptor file(fd);
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && ::fchmod(file.Get(), old.st_mode & 07777) != 0) {
        return Failure{"the new file's permissions could not be set", errno};
    }
    if (!WriteAll(file.Get(), contents)) {
        return Failure{"the new file could not be written", errno};
    }
    Reached(ReplacementStep::Written, path);
    if (Sync(file.Get()) != 0) {
        return Failure{"the new file could not be flushed to disk", errno};
    }
    if (!file.Close()) {
        return Failure{"the new file could not be closed", errno};
    }
    Reached(ReplacementStep::Flushed, path);
    return std::nullopt;
}

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& step, int error,
                       const std::string& outcome) {
    throw FileReplacementError(path.string() + ": " + step + " (" + std::strerror(error) + ")" +
                               outcome);
}

}  // namespace

void ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
    struct stat existing {};
    const std::string kept = ::lstat(path.c_str(), &existing) == 0
                                 ? "; the previous file is unchanged"
                                 : "; no file was created";
    if (!path.has_filename()) {
        // No name to put a new file beside, nor one to rename it to.
        Fail(path, "the path names no file", EINVAL, kept);
    }
    RemoveLeftovers(path);
    std::filesystem::path newFile;
    const int fd = CreateNewFile(path, newFile);
    if (fd < 0) {
        Fail(path, "a new file could not be created beside it", errno, kept);
    }
    if (const std::optional<Failure> failure = WriteNewFile(fd, path, contents)) {
        ::unlink(newFile.c_str());
        Fail(path, failure->step, failure->error, kept);
    }
    if (::rename(newFile.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(newFile.c_str());
        Fail(path, "the new file could not be renamed over it", error, kept);
    }
    Reached(ReplacementStep::Renamed, path);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot flush a folder (EINVAL); there the rename is as safe as it gets.
    if (directory.Get() < 0 || (Sync(directory.Get()) != 0 && errno != EINVAL)) {
        Fail(path, "the file was replaced, but its folder could not be flushed to disk", errno, "");
    }
}

void SetReplacementStepHook(ReplacementStepHook hook) {
    stepHook = hook;
}

void SetSyncFunction(SyncFunction sync) {
    syncFunction = sync;
}

}  // namespace valkor
