#pragma once

#include <cstddef>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "support/ParsedXmlFile.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// One XML data file of a catalogue folder, read and parsed once, so that the add-on's loader and
// the checks read the same document, with the positions of its nodes as line and column.
class XmlSource {
public:
    // Reads `folder`/`name`, the path built as the add-on builds it. Throws what the loaders
    // throw for a file that cannot be read (valkor::FileNotFoundException with the path).
    XmlSource(const std::string& folder, const std::string& name);

    const valkor::ParsedXmlFile& Parsed() const { return *parsed; }
    const pugi::xml_document& Document() const { return parsed->Document(); }
    // The name relative to the folder, as problems name the file.
    const std::string& Name() const { return name; }

    // Where the node's name stands in the file (pugixml's offset_debug); the whole file (line 0)
    // for an empty node or one without a position. Positions count bytes of the file as read,
    // so they are exact for UTF-8 files (the data files' encoding).
    Location At(const pugi::xml_node& node) const;
    Location AtOffset(std::ptrdiff_t offset) const;
    Location WholeFile() const { return {name, 0, 0}; }

private:
    std::string name;
    // Offset of the first byte of every line.
    std::vector<std::size_t> lineStarts;
    std::unique_ptr<valkor::ParsedXmlFile> parsed;
};

}  // namespace brenk::validate
