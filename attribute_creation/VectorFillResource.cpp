/*
 * Gathers a vector fill's line entries and dash lengths in local vectors during one pass over the
 * model, and sets them as the host's lists only after every line has passed the dash limit.
 */
#include "attribute_creation/VectorFillResource.hpp"

#include <cstdint>
#include <vector>

namespace valkor::ac::interop {

void VectorFillResource::FillFromModel(Model2APIImporterContext& context) {
    FillResource::FillFromModel(context);
    const VectorFillAttribute& fill = *ModelAttribute();
    KindRecord().lineCount = static_cast<std::int32_t>(fill.lines.size());

    std::vector<API_FillLineEntry> entries;
    std::vector<API_LinePartLength> parts;
    for (const VectorFillLine& line : fill.lines) {
        API_FillLineEntry& entry = entries.emplace_back();
        entry.frequency = line.frequency;
        entry.angle = line.angle;
        entry.offsetLine = line.offsetLine;
        entry.offset = {line.offset.x, line.offset.y};
        // A line whose dashes and gaps do not pair up is drawn solid.
        if (line.dashes.size() == line.gaps.size()) {
            // Checked before the narrowing cast below: 16383 pairs give a part count of 32766, but
            // 16384 would give 32768, which 16 bits cannot hold.
            if (line.dashes.size() > platform::MostDashPairs) {
                Reject(TooManyDashes);
                return;
            }
            entry.partCount = static_cast<std::int16_t>(2 * line.dashes.size());
            // Counts doubles, not pairs, and is taken before this line's own pairs are added:
            // after a first line of 3 pairs, the next one starts at 6.
            entry.partOffset = static_cast<std::int32_t>(2 * parts.size());
            for (std::size_t i = 0; i < line.dashes.size(); ++i) {
                parts.push_back({line.dashes[i], line.gaps[i]});
            }
        }
    }
    SetList(Definitions().fillLines, entries);
    SetList(Definitions().linePartLengths, parts);
}

}  // namespace valkor::ac::interop
