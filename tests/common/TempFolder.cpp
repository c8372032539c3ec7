/*
 * Makes a uniquely named folder under the system's temporary folder on construction, writes files
 * into it on request and deletes the whole tree on destruction.
 */
#include "tests/common/TempFolder.hpp"

#include <unistd.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>
#include <system_error>

namespace bpm::testing {

TempFolder::TempFolder() {
    static std::atomic<unsigned> counter{0};
    std::random_device entropy;
    path = std::filesystem::temp_directory_path() /
           ("bpm-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + "-" +
            std::to_string(entropy()));
    std::filesystem::create_directories(path);
}

TempFolder::~TempFolder() {
    // With an error code passed in, a file that cannot be deleted is reported there instead of
    // being thrown out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path, ignored);
}

std::filesystem::path TempFolder::Write(const std::string& name, const std::string& bytes) const {
    const std::filesystem::path file = path / name;
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

}  // namespace bpm::testing
