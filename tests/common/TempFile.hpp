#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "tests/common/TempFolder.hpp"

namespace bpm::testing {

// A file in a fresh temporary folder with the given bytes; the folder goes with the object.
class TempFile {
public:
    TempFile(std::string_view name, std::string_view bytes);
    TempFile(const TempFile&) = delete;
    TempFile& operator=(const TempFile&) = delete;

    // UTF-8 path of the file.
    std::string Path() const { return path.string(); }
    // A path in the same folder that does not exist.
    std::string MissingPath() const { return (folder / "missing.xml").string(); }

private:
    TempFolder folder;
    std::filesystem::path path;
};

}  // namespace bpm::testing
