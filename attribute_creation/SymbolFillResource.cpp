/*
 * Adds the line motif to the common fill data by turning each model segment into a begin and end
 * point pair, in model order.
 */
#include "attribute_creation/SymbolFillResource.hpp"

#include <vector>

namespace valkor::ac::interop {

void SymbolFillResource::FillFromModel(Model2APIImporterContext& context) {
    FillResource::FillFromModel(context);
    const SymbolFillAttribute& fill = *ModelAttribute();
    // Must equal the number of entries handed to SetList below; both come from fill.lines.
    KindRecord().lineCount = static_cast<std::int32_t>(fill.lines.size());
    std::vector<API_SymbolLineEntry> entries;
    entries.reserve(fill.lines.size());
    for (const SymbolFillLine& line : fill.lines) {
        entries.push_back({{line.begin.x, line.begin.y}, {line.end.x, line.end.y}});
    }
    SetList(Definitions().symbolLines, entries);
}

}  // namespace valkor::ac::interop
