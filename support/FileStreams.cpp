/*
 * Opens files and reads them whole from paths given as UTF-8 text. Both openers and the
 * regular-file test send their path through one conversion, which throws on malformed UTF-8 before
 * the file system is asked. ReadRegularFile builds on them and reports failures as exceptions that
 * carry the path.
 */
#include "support/FileStreams.hpp"

#include <filesystem>
#include <system_error>

#include "support/FileNotFoundException.hpp"
#include "support/InvalidUtf8Text.hpp"
#include "support/TextConversion.hpp"

namespace valkor {

namespace {

// Paths travel as UTF-8 text; converting them validates them the same way on every platform.
std::filesystem::path ToFileSystemPath(const std::string& path) {
    // Called for its check alone: the wide text is dropped.
    static_cast<void>(ToWide(path));
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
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

std::string ReadRegularFile(const std::string& path) {
    std::ifstream file;
    try {
        // Only this first conversion needs the try: a path that passes here passes again below.
        file = OpenInputFile(path);
    } catch (const utf8::exception& error) {
        throw InvalidUtf8Text::Of(error, "Invalid UTF-8 in the path " + path);
    }
    std::error_code error;
    const auto size = std::filesystem::file_size(ToFileSystemPath(path), error);
    // The error must be tested before the size is used, because file_size returns the largest
    // value of its type on failure.
    if (!file.is_open() || !IsRegularFile(path) || error) {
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
