#include "support/FileReplacement.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace valkor {

namespace {

ReplacementStepHook stepHook = nullptr;

void Reached(ReplacementStep step, const std::filesystem::path& path) {
    if (stepHook != nullptr) {
        stepHook(step, path);
    }
}

[[noreturn]] void Fail(const std::filesystem::path& path, const std::string& step, int error,
                       bool oldFileKept = true) {
    throw FileReplacementError(path.string() + ": " + step + " (" + std::strerror(error) + ")" +
                               (oldFileKept ? "; the previous file is unchanged" : ""));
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
    bool created;  // whether the new file exists and must go
};

// A new file left by a replacement that was cut short: read-only, a link that leads elsewhere or
// an empty folder, it must not stand in the way, nor be written through.
std::optional<Failure> RemoveLeftover(const std::filesystem::path& newFile) {
    struct stat left {};
    if (::lstat(newFile.c_str(), &left) != 0) {
        return std::nullopt;
    }
    if (S_ISDIR(left.st_mode) ? ::rmdir(newFile.c_str()) != 0 : ::unlink(newFile.c_str()) != 0) {
        return Failure{"a leftover " + newFile.string() + " could not be removed", errno, false};
    }
    return std::nullopt;
}

// Writes the new file and flushes it to disk.
std::optional<Failure> WriteNewFile(const std::filesystem::path& newFile,
                                    const std::filesystem::path& path, std::string_view contents) {
    if (std::optional<Failure> leftover = RemoveLeftover(newFile)) {
        return leftover;
    }
    // Exclusive: whatever took the name since is not ours to write into.
    Descriptor file(
        ::open(newFile.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666));
    if (file.Get() < 0) {
        return Failure{"the new file " + newFile.string() + " could not be created", errno, false};
    }
    struct stat old {};
    if (::stat(path.c_str(), &old) == 0 && ::fchmod(file.Get(), old.st_mode & 07777) != 0) {
        return Failure{"the new file's permissions could not be set", errno, true};
    }
    if (!WriteAll(file.Get(), contents)) {
        return Failure{"the new file could not be written", errno, true};
    }
    Reached(ReplacementStep::Written, path);
    if (::fsync(file.Get()) != 0) {
        return Failure{"the new file could not be flushed to disk", errno, true};
    }
    if (!file.Close()) {
        return Failure{"the new file could not be closed", errno, true};
    }
    Reached(ReplacementStep::Flushed, path);
    return std::nullopt;
}

}  // namespace

void ReplaceFile(const std::filesystem::path& path, std::string_view contents) {
    std::filesystem::path newFile = path;
    newFile += ".new";
    if (const std::optional<Failure> failure = WriteNewFile(newFile, path, contents)) {
        if (failure->created) {
            ::unlink(newFile.c_str());
        }
        Fail(path, failure->step, failure->error);
    }
    if (::rename(newFile.c_str(), path.c_str()) != 0) {
        const int error = errno;
        ::unlink(newFile.c_str());
        Fail(path, "the new file could not be renamed over it", error);
    }
    Reached(ReplacementStep::Renamed, path);
    const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : ".";
    Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    // Some file systems cannot flush a folder (EINVAL); there the rename is as safe as it gets.
    if (directory.Get() < 0 || (::fsync(directory.Get()) != 0 && errno != EINVAL)) {
        Fail(path, "the file was replaced, but its folder could not be flushed to disk", errno,
             false);
    }
}

void SetReplacementStepHook(ReplacementStepHook hook) {
    stepHook = hook;
}

}  // namespace valkor
