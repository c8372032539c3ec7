/*
 * Reads one XML file, notes where its lines start, then parses it, so that a node's byte offset
 * can later be turned into a line and column.
 */
#include "tools/brenk_pm/validate/XmlSource.hpp"

#include <algorithm>

#include "interop/AddOnPaths.hpp"
#include "support/FileStreams.hpp"

namespace brenk::validate {

XmlSource::XmlSource(const std::string& folder, const std::string& name) : name(name) {
    const std::string path = valkor::ac::interop::DataFilePath(folder, name);
    std::string contents = valkor::ReadRegularFile(path);
    // The parse writes into the buffer, so the lines are counted first.
    lineStarts.push_back(0);
    for (std::size_t at = contents.find('\n'); at != std::string::npos;
         at = contents.find('\n', at + 1)) {
        lineStarts.push_back(at + 1);
    }
    parsed = std::make_unique<valkor::ParsedXmlFile>(path, std::move(contents));
}

Location XmlSource::At(const pugi::xml_node& node) const {
    return node ? AtOffset(node.offset_debug()) : WholeFile();
}

Location XmlSource::AtOffset(std::ptrdiff_t offset) const {
    if (offset < 0) {
        return WholeFile();
    }
    const auto byte = static_cast<std::size_t>(offset);
    const auto next = std::upper_bound(lineStarts.begin(), lineStarts.end(), byte);
    const auto line = static_cast<std::size_t>(next - lineStarts.begin());
    return {name, static_cast<int>(line), static_cast<int>(byte - lineStarts[line - 1] + 1)};
}

}  // namespace brenk::validate
