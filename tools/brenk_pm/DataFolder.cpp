#include "DataFolder.hpp"

#include <filesystem>
#include <system_error>

namespace brenk::tools {

namespace {

std::filesystem::path ProgramFolder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path() : program.parent_path();
}

}  // namespace

std::string DefaultDataFolder() {
    const std::filesystem::path relative = std::filesystem::path("data") / "sample";
    std::error_code error;
    for (std::filesystem::path folder = ProgramFolder(); !folder.empty();
         folder = folder.parent_path()) {
        if (std::filesystem::is_directory(folder / relative, error)) {
            return (folder / relative).string();
        }
        if (folder == folder.parent_path()) {
            break;
        }
    }
    return relative.string();
}

}  // namespace brenk::tools
