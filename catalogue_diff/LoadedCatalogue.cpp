/*
 * Loads a catalogue folder's attribute and product files and builds the startup state from them.
 * Beside the loaded data it keeps the line of each recorded entry and the index of each attribute,
 * which the parsed documents can no longer supply once they are released.
 */
#include "catalogue_diff/LoadedCatalogue.hpp"

#include <utility>

#include "attributes/AttributePlaces.hpp"
#include "attributes/LoadAttributeDatabase.hpp"
#include "catalogue/ProductDBLoader.hpp"
#include "catalogue/ProductDBPlaces.hpp"
#include "interop/AddOnPaths.hpp"
#include "support/NumberText.hpp"
#include "support/ParsedXmlFile.hpp"

namespace brenk::catalogue_diff {

namespace {

// Keeps the order of the nodes, so the line at a position belongs to the node at that position.
std::vector<int> LinesOf(const valkor::ParsedXmlFile& file,
                         const std::vector<pugi::xml_node>& nodes) {
    std::vector<int> lines;
    lines.reserve(nodes.size());
    for (const pugi::xml_node& node : nodes) {
        lines.push_back(file.PositionOf(node).line);
    }
    return lines;
}

// Read as the loader reads the key it registers the attribute under.
std::vector<std::int32_t> IndexesOf(const std::vector<pugi::xml_node>& nodes) {
    std::vector<std::int32_t> indexes;
    indexes.reserve(nodes.size());
    for (const pugi::xml_node& node : nodes) {
        indexes.push_back(
            valkor::importers::ParseNumber<std::int32_t>(node.attribute("Idx").value()));
    }
    return indexes;
}

}  // namespace

LoadedCatalogue::LoadedCatalogue(const std::string& folder)
    : folder(folder),
      attributeFile(valkor::ac::interop::DataFilePath(folder, kAttributeFileName)),
      productFile(valkor::ac::interop::DataFilePath(folder, kProductDBFileName)) {
    // One document at a time, as check holds them.
    valkor::ac::AttributeDatabase attributes = [this] {
        // The nodes in `places` are only handles into this document, which dies when the lambda
        // returns. Lines and indexes must therefore be taken before that.
        const valkor::ParsedXmlFile parsed(attributeFile, valkor::ParsedXmlFile::Lines::Keep);
        valkor::ac::AttributePlaces places;
        valkor::ac::AttributeDatabase loaded =
            valkor::ac::LoadAttributeDatabase(parsed, nullptr, &places);
        attributeLines = {LinesOf(parsed, places.fills), LinesOf(parsed, places.surfaceMaterials),
                          LinesOf(parsed, places.buildingMaterials),
                          LinesOf(parsed, places.composites)};
        // Same order of kinds as the lines above, so one position picks the same kind in both.
        indexes = {IndexesOf(places.fills), IndexesOf(places.surfaceMaterials),
                   IndexesOf(places.buildingMaterials), IndexesOf(places.composites)};
        return loaded;
    }();
    ProductDB products = [this] {
        const valkor::ParsedXmlFile parsed(productFile, valkor::ParsedXmlFile::Lines::Keep);
        ProductDBPlaces places;
        ProductDB loaded = LoadProductDB(parsed, nullptr, &places);
        productLines = {LinesOf(parsed, places.types), LinesOf(parsed, places.families),
                        LinesOf(parsed, places.products), LinesOf(parsed, places.variations)};
        return loaded;
    }();
    // Comes last because it takes over both databases. If either load throws, the constructor
    // fails and no half-filled catalogue is left behind.
    startup = std::make_unique<CatalogueStartup>(std::move(attributes), std::move(products));
}

}  // namespace brenk::catalogue_diff
