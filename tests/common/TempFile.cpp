/*
 * Creates a file with the given bytes in a folder, for tests that need a real path.
 */
#include "tests/common/TempFile.hpp"

#include <fstream>
#include <stdexcept>

namespace bpm::testing {

TempFile::TempFile(std::string_view name, std::string_view bytes)
    : path(folder / std::string(name)) {
    std::ofstream file(path, std::ios::out | std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // Catches a failed open as well.
    if (!file) {
        throw std::runtime_error("cannot write test file " + path.string());
    }
}

}  // namespace bpm::testing
