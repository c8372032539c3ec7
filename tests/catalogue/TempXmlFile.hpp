#pragma once

#include <filesystem>
#include <string>

#include "TempFolder.hpp"

// A file in a fresh temporary folder holding the given text, removed again with the object.
class TempXmlFile {
public:
    explicit TempXmlFile(const std::string& text) : path(folder.Write("catalogue.xml", text)) {}

    std::string Path() const { return path.string(); }

private:
    bpm::testing::TempFolder folder;
    std::filesystem::path path;
};
