#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controller/CatalogueStartup.hpp"

namespace brenk::catalogue_diff {

// A place in a data file: the file as the comparison names it, and the line counted from 1 (0:
// the file as a whole).
struct Place {
    std::string file;
    int line = 0;
};

// The lines of the elements a loaded list was read from, in the list's order.
struct AttributeLines {
    std::vector<int> fills;
    std::vector<int> surfaceMaterials;
    std::vector<int> buildingMaterials;
    std::vector<int> composites;
};

struct ProductLines {
    std::vector<int> types;
    std::vector<int> families;
    std::vector<int> products;
    std::vector<int> variations;
};

// The attribute file's own index ("Idx") of every loaded attribute, list by list.
struct AttributeIndexes {
    std::vector<std::int32_t> fills;
    std::vector<std::int32_t> surfaceMaterials;
    std::vector<std::int32_t> buildingMaterials;
    std::vector<std::int32_t> composites;
};

// A catalogue folder loaded as the add-on loads it (the loaders and the start-up steps, so that
// the model is what brenk-pm check checks), with the line each entry was read from. The parsed
// documents go as soon as their lines are taken: only the model and the numbers stay.
class LoadedCatalogue {
public:
    // Throws what brenk-pm check throws for the folder, in the same order.
    explicit LoadedCatalogue(const std::string& folder);
    LoadedCatalogue(const LoadedCatalogue&) = delete;
    LoadedCatalogue& operator=(const LoadedCatalogue&) = delete;

    const std::string& Folder() const { return folder; }
    // The model after the start-up steps; its ErrorText is what check prints.
    const CatalogueStartup& Startup() const { return *startup; }
    const ProductDB& Products() const { return startup->productDB; }
    const valkor::ac::AttributeDatabase& Attributes() const { return startup->attributes; }

    // The data files as places name them: the folder as given, "/", the file's name.
    const std::string& AttributeFile() const { return attributeFile; }
    const std::string& ProductFile() const { return productFile; }

    const AttributeLines& AttributeLinesRead() const { return attributeLines; }
    const AttributeIndexes& Indexes() const { return indexes; }
    const ProductLines& ProductLinesRead() const { return productLines; }

private:
    std::string folder;
    std::string attributeFile;
    std::string productFile;
    std::unique_ptr<CatalogueStartup> startup;
    AttributeLines attributeLines;
    AttributeIndexes indexes;
    ProductLines productLines;
};

}  // namespace brenk::catalogue_diff
