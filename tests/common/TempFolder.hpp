#pragma once

#include <filesystem>
#include <string>

namespace bpm::testing {

// A fresh folder below the system's temporary folder, removed with everything in it when the
// object goes. Names are unique per process and object, so that test processes running side by
// side never share one.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    std::filesystem::path operator/(const std::string& name) const { return path / name; }

    // Writes a file of the given bytes into the folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) const;

private:
    std::filesystem::path path;
};

}  // namespace bpm::testing
