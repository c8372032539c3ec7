#include "support/FileStreams.hpp"

#include <filesystem>
#include <system_error>

#include "support/FileNotFoundException.hpp"
#include "support/InvalidUtf8Text.hpp"
#include "support/TextConversion.hpp"
#include "support/ValkorException.hpp"

namespace valkor {

namespace {

// Paths travel as UTF-8 text; converting them validates them the same way on every platform.
std::filesystem::path ToFileSystemPath(const std::string& path) {
    // Called for its check alone: the wide text is dropped.
    static_cast<void>(ToWide(path));
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

// Throws FileNotFoundException for a missing path, ValkorException for one that is there but no
// regular file.
void CheckRegularFile(const std::string& path) {
    std::error_code error;
    const std::filesystem::file_status status =
        std::filesystem::status(ToFileSystemPath(path), error);
    if (!std::filesystem::exists(status)) {
        throw FileNotFoundException(path);
    }
    if (!std::filesystem::is_regular_file(status)) {
        throw ValkorException("not a regular file: " + path);
    }
}

}  // namespace

std::ifstream OpenInputFile(const std::string& path) {
    return std::ifstream(ToFileSystemPath(path), std::ios::in | std::ios::binary);
}

std::ofstream OpenOutputFile(const std::string& path) {
    return std::ofstream(ToFileSystemPath(path),
                         std::ios::out | std::ios::binary | std::ios::trunc);
}

bool IsRegularFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(ToFileSystemPath(path), error);
}

std::optional<std::string> RegularFileFault(const std::string& path) {
    try {
        CheckRegularFile(path);
    } catch (const ValkorException& fault) {
        return fault.what();
    }
    return std::nullopt;
}

std::string ReadRegularFile(const std::string& path) {
    std::filesystem::path fileSystemPath;
    try {
        fileSystemPath = ToFileSystemPath(path);
    } catch (const utf8::exception& error) {
        throw InvalidUtf8Text::Of(error, "Invalid UTF-8 in the path " + path);
    }
    // Before opening: a FIFO would block the open until a writer came, and a device need never
    // end.
    CheckRegularFile(path);
    std::error_code error;
    const auto size = std::filesystem::file_size(fileSystemPath, error);
    if (error) {
        throw FileNotFoundException(path);
    }
    if (size > kLargestDataFile) {
        throw ValkorException("too large to read: " + path + " holds " + std::to_string(size) +
                              " bytes, over the 1 GiB a data file may hold");
    }
    std::ifstream file(fileSystemPath, std::ios::in | std::ios::binary);
    if (!file.is_open()) {
        throw FileNotFoundException(path);
    }
    std::string contents(static_cast<std::size_t>(size), '\0');
    file.read(contents.data(), static_cast<std::streamsize>(contents.size()));
    if (file.bad()) {
        throw FileNotFoundException(path);
    }
    // A file that shrank since its size was taken ends where reading ended.
    contents.resize(static_cast<std::size_t>(file.gcount()));
    return contents;
}

}  // namespace valkor
