#pragma once

#include <array>
#include <cstddef>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "catalogue/VariationUsage.hpp"

// An independent reading of a generated catalogue with pugixml: what the files hold and every
// way in which they are not clean (names, indexes and ids that do not resolve, malformed values).
namespace bpm::testing {

struct CatalogueReport {
    std::vector<std::string> problems;  // empty for a clean catalogue; at most a few hundred

    std::vector<std::string> typeIds;  // in file order
    std::size_t families = 0;
    std::map<std::string, std::size_t> familiesPerType;  // type id -> families under it
    std::size_t products = 0;
    std::size_t productsWithWebsite = 0;
    std::size_t variations = 0;
    std::map<std::string, std::size_t> fillsByKind;  // FillType text -> count
    std::size_t surfaces = 0;
    std::size_t buildingMaterials = 0;
    std::size_t composites = 0;
    std::size_t layouts = 0;
    std::size_t colors = 0;

    std::array<std::size_t, brenk::kVariationUsageKinds> usageCounts{};  // by usage kind
    std::size_t variationsWithSeveralUsages = 0;
    std::size_t variationsWithSeveralComposites = 0;
    std::array<std::size_t, 4> switchCombinations{};  // index 2 * bitmap2DEnabled + empty2DEnabled
    std::size_t productsVaryingInColourAndLayout = 0;
    std::set<std::string> iconFiles;      // every @icon and variation_icon
    std::set<std::string> libraryParts;   // every gsmObject other than "false"
    long long largestShortReference = 0;  // CutFill, CutMaterial, BuildingMaterialIndex
};

// `shortIndexLimit` is the largest value a 16-bit reference may hold.
CatalogueReport CheckCatalogue(const std::string& attributeXml, const std::string& productXml,
                               long long shortIndexLimit = 32767);

}  // namespace bpm::testing
