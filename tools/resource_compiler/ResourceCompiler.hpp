#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "tools/resource_compiler/Diagnostics.hpp"
#include "tools/resource_compiler/ResourceSet.hpp"

namespace brenk::rc {

// One resource source, as the preprocessor left it.
struct SourceText {
    std::string name;  // for messages, when the text has no line markers
    std::string text;
};

// The source file's text, or nothing when it cannot be read.
std::optional<SourceText> ReadSource(const std::filesystem::path& path);

struct CompileResult {
    std::vector<std::byte> image;  // the compiled image; empty when there are errors
    std::vector<std::filesystem::path> imageFiles;  // every image file the sources name
    std::vector<std::string> errors;                // "file:line: message", in order found

    bool Succeeded() const { return errors.empty(); }
};

// Parses the sources in order, as ParseResourceSource does each.
ResourceSet ParseResourceSources(const std::vector<SourceText>& sources,
                                 const std::filesystem::path& imageFolder,
                                 Diagnostics& diagnostics);

// Parses, checks and compiles the sources into one resource image (the layout of
// platform::resources::ResourceImage). Relative image file names are taken from `imageFolder`.
// Never throws for a fault of the sources or of an image file: those are the result's errors.
CompileResult CompileResources(const std::vector<SourceText>& sources,
                               const std::filesystem::path& imageFolder);

}  // namespace brenk::rc
