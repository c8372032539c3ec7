#pragma once

#include <pugixml.hpp>
#include <string>

namespace valkor {

// A data file read whole and parsed once, in place, with pugixml's default options, so that
// several readers (a loader, a tool's own pass over the same elements) share one parse. Not
// copied or moved: the document's texts live in the buffer this object holds.
class ParsedXmlFile {
public:
    // Reads the file at `path` (UTF-8). Throws FileNotFoundException with the path when it is no
    // regular file or cannot be read, utf8::exception for a path that is not valid UTF-8.
    explicit ParsedXmlFile(const std::string& path);
    // Parses `contents` as the bytes of the file at `path`; nothing is read.
    ParsedXmlFile(std::string path, std::string contents);

    ParsedXmlFile(const ParsedXmlFile&) = delete;
    ParsedXmlFile& operator=(const ParsedXmlFile&) = delete;

    const std::string& Path() const { return path; }
    const pugi::xml_document& Document() const { return document; }
    // The parser's verdict; a document that is not well-formed holds what was read before the
    // error.
    const pugi::xml_parse_result& Result() const { return result; }

private:
    std::string path;
    // Modified by the parse; node offsets (offset_debug) count from its first byte.
    std::string contents;
    pugi::xml_document document;
    pugi::xml_parse_result result;
};

}  // namespace valkor
