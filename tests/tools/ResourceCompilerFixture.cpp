/*
 * Builds the inputs for resource compiler tests: PNG headers put together byte by byte and written
 * to a temporary folder, and source texts compiled against that folder.
 */
#include "tests/tools/ResourceCompilerFixture.hpp"

namespace bpm::testing {

namespace {

void BigEndian(std::string& bytes, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        bytes += static_cast<char>((value >> shift) & 0xFFU);
    }
}

}  // namespace

std::string PngHeader(std::uint32_t width, std::uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    BigEndian(bytes, 13);
    bytes += "IHDR";
    BigEndian(bytes, width);
    BigEndian(bytes, height);
    // The length is passed because the literal holds zero bytes; without it the string would end
    // after \x06.
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    return bytes;
}

void ResourceCompilerFixture::AddPng(const std::string& name, std::uint32_t width,
                                     std::uint32_t height) const {
    images.Write(name, PngHeader(width, height));
}

brenk::rc::CompileResult ResourceCompilerFixture::Compile(
    const std::vector<std::string>& texts) const {
    std::vector<brenk::rc::SourceText> sources;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The letters run out at 'z', so the names stay readable for up to 26 texts.
        sources.push_back({std::string(1, static_cast<char>('a' + i)) + ".bpmres", texts[i]});
    }
    return brenk::rc::CompileResources(sources, images.Path());
}

}  // namespace bpm::testing
