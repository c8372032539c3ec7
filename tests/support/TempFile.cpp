/*
 * Gives each test file a fresh folder of its own and removes that folder with everything in it on
 * destruction.
 */
#include "TempFile.hpp"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <stdexcept>

namespace valkor::testing {

namespace {

std::filesystem::path FreshFolder() {
    // The process id separates test programs running at once, the counter the files within one;
    // being atomic, it gives no number twice across threads.
    static std::atomic<int> counter{0};
    const auto folder =
        std::filesystem::temp_directory_path() /
        ("bpm_support_tests_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace

TempFile::TempFile(std::string_view name, std::string_view bytes)
    : folder(FreshFolder()), path(folder / name) {
    std::ofstream file(path, std::ios::out | std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!file) {
        throw std::runtime_error("cannot write test file " + path.string());
    }
}

TempFile::~TempFile() {
    // Passing an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

}  // namespace valkor::testing
