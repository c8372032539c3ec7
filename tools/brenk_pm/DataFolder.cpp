/*
 * Finds the catalogue folder the tools work on and brings path arguments to one absolute spelling.
 * An empty folder argument leads to a climb from the program's own folder, and either result goes
 * through the same normalising.
 */
#include "tools/brenk_pm/DataFolder.hpp"

#include <filesystem>
#include <system_error>

namespace brenk::tools {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

std::string DefaultDataFolder() {
    const std::filesystem::path relative = std::filesystem::path("data") / "sample";
    std::error_code error;
    // For a program in /src/build/bin this tries /src/build/bin/data/sample,
    // /src/build/data/sample, then /src/data/sample. An unreadable program path is empty and skips
    // the loop.
    for (std::filesystem::path folder = ProgramFolder(); !folder.empty();
         folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / relative, error)) {
            return (folder / relative).string();
        }
        // The root is its own parent, so without this the climb would never end.
        if (folder == folder.parent_path()) {
            break;
        }
    }
    return relative.string();
}

std::string AbsoluteNormalPath(const std::string& path) {
    std::error_code error;
    std::filesystem::path normal = std::filesystem::absolute(path, error).lexically_normal();
    if (error) {
        normal = std::filesystem::path(path).lexically_normal();
    }
    // "/w/data/" ends in an empty filename, which parent_path drops; "/" has no relative part and
    // stays.
    if (!normal.has_filename() && normal.has_relative_path()) {
        normal = normal.parent_path();
    }
    return normal.string();
}

std::string ResolveDataFolder(const std::string& given) {
    return AbsoluteNormalPath(given.empty() ? DefaultDataFolder() : given);
}

void MakeAbsoluteNormal(std::initializer_list<std::optional<std::string>*> paths) {
    for (std::optional<std::string>* path : paths) {
        if (*path) {
            **path = AbsoluteNormalPath(**path);
        }
    }
}

}  // namespace brenk::tools
