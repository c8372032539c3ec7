#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/common/TempFolder.hpp"
#include "tools/resource_compiler/ResourceCompiler.hpp"

namespace bpm::testing {

// The start of a PNG file of the given size: as much as the resource compiler reads of one.
std::string PngHeader(std::uint32_t width, std::uint32_t height);

// Resource sources compiled against a folder of image files made for the test.
class ResourceCompilerFixture {
public:
    // Writes a PNG header of the size into the image folder.
    void AddPng(const std::string& name, std::uint32_t width, std::uint32_t height) const;

    // Compiles the texts as sources named "a.bpmres", "b.bpmres", ... in that order.
    brenk::rc::CompileResult Compile(const std::vector<std::string>& texts) const;

    const TempFolder& Images() const { return images; }

private:
    TempFolder images;
};

}  // namespace bpm::testing
