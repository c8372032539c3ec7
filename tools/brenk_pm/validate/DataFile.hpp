#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "support/ParsedXmlFile.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// Where each line of a text begins, 4 bytes a line (8 in a text past 4 GiB), so that a byte's
// offset can be told as line and column after the text itself is gone.
class LineStarts {
public:
    explicit LineStarts(std::string_view text);

    // Line and column (in bytes) counted from 1 of the byte at `offset`; {0, 0} for a negative
    // offset.
    valkor::ParsedXmlFile::Position Of(std::ptrdiff_t offset) const;

private:
    template <class Offset>
    static void Collect(std::string_view text, std::vector<Offset>& starts);
    template <class Offset>
    static valkor::ParsedXmlFile::Position Find(const std::vector<Offset>& starts,
                                                std::size_t byte);

    std::vector<std::uint32_t> starts;
    std::vector<std::uint64_t> wideStarts;  // instead, for a text past 4 GiB
};

// One XML data file of a catalogue folder, parsed once with its line starts noted, so that the
// add-on's loader and the checks read the same document and a node's place is a Location. Once
// nothing reads the document any more, Release frees it and keeps what places need.
class DataFile {
public:
    // Reads `folder`/`name`, the path built as the add-on builds it. Throws what the loaders
    // throw for a file that cannot be read (valkor::FileNotFoundException with the path).
    DataFile(const std::string& folder, const std::string& name);

    // The parsed document, until Release; its nodes, and every node taken from it, are not to be
    // used after.
    const valkor::ParsedXmlFile& Parsed() const { return *parsed; }
    const pugi::xml_document& Document() const { return parsed->Document(); }
    // Frees the document (and the file's bytes). Parsed, Document and At are not to be called
    // after; AtOffset, WholeFile, Name and Path still answer.
    void Release() { parsed.reset(); }

    // The name relative to the folder, as problems name the file, and the path it was read from.
    const std::string& Name() const { return name; }
    const std::string& Path() const { return path; }

    // Where the node's name stands; the whole file (line 0) for an empty node. Until Release.
    Location At(const pugi::xml_node& node) const { return Of(PositionOf(node)); }
    valkor::ParsedXmlFile::Position PositionOf(const pugi::xml_node& node) const {
        return node ? lines->Of(node.offset_debug()) : valkor::ParsedXmlFile::Position{};
    }
    Location AtOffset(std::ptrdiff_t offset) const { return Of(lines->Of(offset)); }
    Location WholeFile() const { return {name, 0, 0}; }
    // A position of this file as a Location (the whole file for line 0).
    Location Of(valkor::ParsedXmlFile::Position position) const {
        return position.line == 0 ? WholeFile() : Location{name, position.line, position.column};
    }

private:
    std::string name;
    std::string path;
    std::unique_ptr<LineStarts> lines;
    std::unique_ptr<valkor::ParsedXmlFile> parsed;
};

}  // namespace brenk::validate
