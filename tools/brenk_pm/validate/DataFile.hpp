#pragma once

#include <cstddef>
#include <memory>
#include <pugixml.hpp>
#include <string>

#include "support/ParsedXmlFile.hpp"
#include "tools/brenk_pm/validate/Problem.hpp"

namespace brenk::validate {

// One XML data file of a catalogue folder, parsed once with its lines kept, so that the
// add-on's loader and the checks read the same document and a node's place is a Location.
class DataFile {
public:
    // Reads `folder`/`name`, the path built as the add-on builds it. Throws what the loaders
    // throw for a file that cannot be read (valkor::FileNotFoundException with the path).
    DataFile(const std::string& folder, const std::string& name);

    const valkor::ParsedXmlFile& Parsed() const { return *parsed; }
    const pugi::xml_document& Document() const { return parsed->Document(); }
    // The name relative to the folder, as problems name the file.
    const std::string& Name() const { return name; }

    // Where the node's name stands; the whole file (line 0) for an empty node or one without a
    // position.
    Location At(const pugi::xml_node& node) const { return Of(parsed->PositionOf(node)); }
    Location AtOffset(std::ptrdiff_t offset) const { return Of(parsed->PositionOf(offset)); }
    Location WholeFile() const { return {name, 0, 0}; }

private:
    Location Of(valkor::ParsedXmlFile::Position position) const {
        return position.line == 0 ? WholeFile() : Location{name, position.line, position.column};
    }

    std::string name;
    std::unique_ptr<valkor::ParsedXmlFile> parsed;
};

}  // namespace brenk::validate
