#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/host/AttributeRecords.hpp"
#include "preview/AttributeDescription.hpp"

namespace platform {
class AttributeTables;
}  // namespace platform

// The simulated project's attribute records as a source of previews and figures, read as the
// catalogue's adapter reads the attribute file, so that what the project holds is drawn as the
// catalogue team sees it.
namespace brenk::preview {

// What the project's pane shows of one attribute: its preview and, for building materials and
// composites, the lines of its figures.
struct ProjectAttributePreview {
    AttributeDescription description;
    std::vector<std::string> figures;
};

// The attribute of `type` with `index` in `tables`, or nothing when the project holds none.
// References by index that name nothing are left empty, list entries that the record's counts
// place outside its lists are left out, and names become UTF-8 (a unit that is no UTF-16 shows as
// U+FFFD). A building material's figures are those of a layer kBuildingMaterialLayer metres
// thick; the project's records hold no embodied energy or carbon, so those figures are missing.
std::optional<ProjectAttributePreview> DescribeProjectAttribute(
    const platform::AttributeTables& tables, platform::AttributeType type, std::int16_t index);

inline constexpr double kBuildingMaterialLayer = 0.1;

}  // namespace brenk::preview
