#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

// A file in the temporary folder holding the given text, removed again when the object goes.
// Names include the process id, so that test processes running side by side do not collide.
class TempXmlFile {
public:
    explicit TempXmlFile(const std::string& text) {
        static std::atomic<int> counter{0};
        path = std::filesystem::temp_directory_path() /
               ("bpm_catalogue_" + std::to_string(::getpid()) + "_" + std::to_string(counter++) +
                ".xml");
        std::ofstream(path, std::ios::binary) << text;
    }
    TempXmlFile(const TempXmlFile&) = delete;
    TempXmlFile& operator=(const TempXmlFile&) = delete;
    ~TempXmlFile() {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
    }

    std::string Path() const { return path.string(); }

private:
    std::filesystem::path path;
};
