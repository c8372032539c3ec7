/*
 * Turns byte offsets of a file into lines and columns, also once its text is gone. The constructor
 * reads the file, notes the line starts, then moves the bytes into the parser; later offsets are
 * found by binary search.
 */
#include "tools/brenk_pm/validate/DataFile.hpp"

#include <algorithm>
#include <limits>
#include <utility>

#include "interop/AddOnPaths.hpp"
#include "support/FileStreams.hpp"

namespace brenk::validate {

LineStarts::LineStarts(std::string_view text) {
    // A final line break adds a start equal to the text's size, so the size itself has to fit.
    if (text.size() <= std::numeric_limits<std::uint32_t>::max()) {
        Collect(text, starts);
    } else {
        Collect(text, wideStarts);
    }
}

template <class Offset>
void LineStarts::Collect(std::string_view text, std::vector<Offset>& into) {
    into.push_back(0);
    for (std::size_t at = text.find('\n'); at != std::string_view::npos;
         at = text.find('\n', at + 1)) {
        into.push_back(static_cast<Offset>(at + 1));
    }
    into.shrink_to_fit();
}

template <class Offset>
valkor::ParsedXmlFile::Position LineStarts::Find(const std::vector<Offset>& in, std::size_t byte) {
    const auto next = std::upper_bound(
        in.begin(), in.end(), byte, [](std::size_t value, Offset start) { return value < start; });
    const auto line = static_cast<std::size_t>(next - in.begin());
    return {static_cast<int>(line), static_cast<int>(byte - in[line - 1] + 1)};
}

valkor::ParsedXmlFile::Position LineStarts::Of(std::ptrdiff_t offset) const {
    if (offset < 0) {
        return {};
    }
    const auto byte = static_cast<std::size_t>(offset);
    // Collect stores at least the 0, so an empty wideStarts means the narrow list was filled.
    return wideStarts.empty() ? Find(starts, byte) : Find(wideStarts, byte);
}

DataFile::DataFile(const std::string& folder, const std::string& name)
    : name(name), path(valkor::ac::interop::DataFilePath(folder, name)) {
    std::string contents = valkor::ReadRegularFile(path);
    // Noted before the parse, which overwrites some of the line breaks in place.
    lines = std::make_unique<LineStarts>(contents);
    parsed = std::make_unique<valkor::ParsedXmlFile>(path, std::move(contents));
}

}  // namespace brenk::validate
