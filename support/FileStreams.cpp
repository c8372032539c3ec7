#include "FileStreams.hpp"

#include <filesystem>

#include "TextConversion.hpp"

namespace valkor {

namespace {

// Paths travel as UTF-8 text; converting them validates them the same way on every platform.
std::filesystem::path ToFileSystemPath(const std::string& path) {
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

}  // namespace valkor
