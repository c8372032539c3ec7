/*
 * Gives the fixed words for entry and change kinds, and tells the attribute kinds from the levels
 * of the product tree.
 */
#include "catalogue_diff/CatalogueChange.hpp"

namespace brenk::catalogue_diff {

std::string_view KindName(EntryKind kind) {
    switch (kind) {
        case EntryKind::Type:
            return "type";
        case EntryKind::Family:
            return "family";
        case EntryKind::Product:
            return "product";
        case EntryKind::Variation:
            return "variation";
        case EntryKind::Fill:
            return "fill";
        case EntryKind::SurfaceMaterial:
            return "surfaceMaterial";
        case EntryKind::BuildingMaterial:
            return "buildingMaterial";
        case EntryKind::Composite:
            return "composite";
    }
    // Reached only by a value outside the enumerators, such as a cast integer. The switch has no
    // default, so a compiler can warn when a new kind gets no word.
    return "?";
}

// A kind added to EntryKind counts as a tree level until it is listed here.
bool IsAttributeKind(EntryKind kind) {
    return kind == EntryKind::Fill || kind == EntryKind::SurfaceMaterial ||
           kind == EntryKind::BuildingMaterial || kind == EntryKind::Composite;
}

std::string_view ChangeName(ChangeKind change) {
    switch (change) {
        case ChangeKind::Added:
            return "added";
        case ChangeKind::Removed:
            return "removed";
        case ChangeKind::Changed:
            return "changed";
        case ChangeKind::Affected:
            return "affected";
    }
    return "?";
}

}  // namespace brenk::catalogue_diff
