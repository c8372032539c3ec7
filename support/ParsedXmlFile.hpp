#pragma once

#include <cstddef>
#include <pugixml.hpp>
#include <string>
#include <vector>

namespace valkor {

// A data file read whole and parsed once, in place, with pugixml's default options, so that
// several readers (a loader, a tool's own pass over the same elements) share one parse. Not
// copied or moved: the document's texts live in the buffer this object holds.
class ParsedXmlFile {
public:
    // With KeepLines the starts of the lines are noted before the parse overwrites the buffer, so
    // that positions can be told as line and column; a load alone needs none of it.
    enum class Lines { Forget, Keep };

    // Reads the file at `path` (UTF-8). Throws FileNotFoundException with the path when it is no
    // regular file or cannot be read, utf8::exception for a path that is not valid UTF-8.
    explicit ParsedXmlFile(const std::string& path, Lines lines = Lines::Forget);
    // Parses `contents` as the bytes of the file at `path`; nothing is read.
    ParsedXmlFile(std::string path, std::string contents, Lines lines = Lines::Forget);

    ParsedXmlFile(const ParsedXmlFile&) = delete;
    ParsedXmlFile& operator=(const ParsedXmlFile&) = delete;

    const std::string& Path() const { return path; }
    const pugi::xml_document& Document() const { return document; }
    // The parser's verdict; a document that is not well-formed holds what was read before the
    // error.
    const pugi::xml_parse_result& Result() const { return result; }

    // A place in the file counted from 1: the line, and the column in bytes of the file as read
    // (exact for UTF-8, the data files' encoding).
    struct Position {
        int line = 0;
        int column = 0;
    };
    // Where the byte at `offset` stands, or line 0 for a negative offset or a file parsed
    // without KeepLines.
    Position PositionOf(std::ptrdiff_t offset) const;
    // Where the node's name stands (pugixml's offset_debug); line 0 for an empty node.
    Position PositionOf(const pugi::xml_node& node) const;

private:
    std::string path;
    // Modified by the parse; node offsets (offset_debug) count from its first byte.
    std::string contents;
    pugi::xml_document document;
    pugi::xml_parse_result result;
    // The offset of the first byte of every line, with KeepLines.
    std::vector<std::size_t> lineStarts;
};

}  // namespace valkor
