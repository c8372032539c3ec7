#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace brenk::testing {

struct ProgramResult {
    int exitCode = -1;
    std::string out;
    std::string err;
};

// Runs a program with arguments (each passed as one word) and collects its exit code and both
// output streams.
ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments);

// A fresh folder below the system's temporary folder, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return path; }
    // Writes a file in the folder and returns its path.
    std::filesystem::path Write(const std::string& name, const std::string& content) const;

private:
    std::filesystem::path path;
};

}  // namespace brenk::testing
