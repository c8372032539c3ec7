/*
 * Reads an XML file into memory, parses it inside that same buffer and turns byte offsets back
 * into line and column. The path constructor hands the bytes it read to the second one, which
 * fills the table of line starts that both position look-ups rely on.
 */
#include "support/ParsedXmlFile.hpp"

#include <algorithm>
#include <utility>

#include "support/FileStreams.hpp"

namespace valkor {

ParsedXmlFile::ParsedXmlFile(const std::string& path, Lines lines)
    : ParsedXmlFile(path, ReadRegularFile(path), lines) {}

ParsedXmlFile::ParsedXmlFile(std::string path, std::string contents, Lines lines)
    : path(std::move(path)), contents(std::move(contents)) {
    if (lines == Lines::Keep) {
        lineStarts.push_back(0);
        for (std::size_t at = this->contents.find('\n'); at != std::string::npos;
             at = this->contents.find('\n', at + 1)) {
            lineStarts.push_back(at + 1);
        }
    }
    // In place, from a buffer of the file's size: a stream of unknown size (a folder) would have
    // the parser ask for an impossible allocation.
    result = document.load_buffer_inplace(this->contents.data(), this->contents.size());
}

ParsedXmlFile::Position ParsedXmlFile::PositionOf(std::ptrdiff_t offset) const {
    if (offset < 0 || lineStarts.empty()) {
        return {};
    }
    const auto byte = static_cast<std::size_t>(offset);
    const auto next = std::upper_bound(lineStarts.begin(), lineStarts.end(), byte);
    const auto line = static_cast<std::size_t>(next - lineStarts.begin());
    return {static_cast<int>(line), static_cast<int>(byte - lineStarts[line - 1] + 1)};
}

ParsedXmlFile::Position ParsedXmlFile::PositionOf(const pugi::xml_node& node) const {
    return node ? PositionOf(node.offset_debug()) : Position{};
}

}  // namespace valkor
