#pragma once

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "attributes/AttributePlaces.hpp"
#include "catalogue/ProductDBPlaces.hpp"
#include "controller/CatalogueStartup.hpp"
#include "support/LoadProblem.hpp"
#include "tools/brenk_pm/validate/DataFile.hpp"
#include "tools/brenk_pm/validate/ValueChecks.hpp"

namespace valkor::ac {
class FillAttribute;
class SurfaceMaterialAttribute;
class BuildingMaterialAttribute;
class CompositeAttribute;
}  // namespace valkor::ac

namespace brenk::validate {

// The elements of the product file the loader read, each list in the loaded catalogue's order.
using ProductElements = ProductDBPlaces;

// A Fill element with the kinds the loader read it as (a Fill with several FillType texts is
// read once per kind).
struct FillElement {
    pugi::xml_node node;
    bool symbol = false;
    bool vector = false;
    bool image = false;
};

// The attribute elements the loader read: the fills once each in document order, and the
// surfaces, building materials and composites in the loaded database's order.
struct AttributeElements {
    std::vector<FillElement> fills;
    std::vector<pugi::xml_node> surfaces;
    std::vector<pugi::xml_node> buildingMaterials;
    std::vector<pugi::xml_node> composites;
    // The loader's references that name no attribute, in the order it read them.
    std::vector<const valkor::LoadProblem*> unresolved;
};

// The attributes a loaded variation names, as the add-on's look-ups by name find them in the
// attribute database (null: the name is empty or the database lacks it).
struct NamedAttributes {
    const valkor::ac::FillAttribute* fill2D = nullptr;
    const valkor::ac::FillAttribute* imageFill2D = nullptr;
    const valkor::ac::SurfaceMaterialAttribute* surfaceMaterial = nullptr;
    const valkor::ac::BuildingMaterialAttribute* buildingMaterial = nullptr;
    const valkor::ac::CompositeAttribute* firstComposite = nullptr;
};

// The lines an element stands on: from `start` (0 when the loader read it from no element) to
// before `after`, the line of the first node after it and all it holds (0: the file's end).
struct ElementLine {
    int start = 0;
    int after = 0;
};

// Where each loaded element stands, list by list in the loaded order, kept when the documents go.
struct ElementLines {
    std::vector<ElementLine> types;
    std::vector<ElementLine> families;
    std::vector<ElementLine> products;
    std::vector<ElementLine> variations;
    std::vector<ElementLine> fills;
    std::vector<ElementLine> surfaceMaterials;
    std::vector<ElementLine> buildingMaterials;
    std::vector<ElementLine> composites;
};

// A catalogue folder as validate reads it: both data files parsed once, loaded by the add-on's
// own loaders and start-up steps (the model, and exactly the error text brenk-pm check prints),
// with the elements the loaders read the model from and the problems they reported. With more
// than one job the product file is parsed while the attribute file loads and its work runs; the
// attribute file's document is freed once that work is done, the places of its problems and the
// lines of its elements kept. Not copied or moved: the element lists point into the parsed
// documents.
class Catalogue {
public:
    // Work on the attribute file alone: the file, its elements and its numbers as the loader
    // read them, valid only while the work runs (the document is freed after it).
    using AttributeWork = std::function<void(const DataFile& file, const AttributeElements&,
                                             const ValueChecks::Owners&, const ValueChecks&)>;

    // Throws what brenk-pm check throws, in the same order: the product file counts as not read
    // when the attribute file cannot be loaded. `attributeWork`, when given, runs as soon as the
    // attribute file is loaded, and what it throws is thrown here. What is looked up for every
    // variation is looked up on `jobs` threads (below 1 counts as 1); with more than one, the
    // product file is read and parsed on a thread of its own meanwhile.
    explicit Catalogue(const std::string& folder, const AttributeWork& attributeWork = {},
                       unsigned jobs = 1);
    Catalogue(const Catalogue&) = delete;
    Catalogue& operator=(const Catalogue&) = delete;

    const std::string& Folder() const { return folder; }
    // The attribute file's document is freed: it names the file and places offsets only.
    const DataFile& AttributeFile() const { return *attributeFile; }
    const DataFile& ProductFile() const { return *productFile; }
    // The loaded model after the start-up steps; its ErrorText is check's output.
    const CatalogueStartup& Startup() const { return *startup; }
    const ProductElements& Products() const { return products; }
    // The product file's numbers as the loader read them, and the variations they belong to.
    const ValueChecks& ProductValues() const { return productValues; }
    const ValueChecks::Owners& ProductOwners() const { return productOwners; }

    // The records of every line of the start-up's error text, in the text's order.
    std::vector<const valkor::LoadProblem*> CheckProblems() const;
    // Where a record stands: at its element, at the resource of its variation, at the parser's
    // offset, or the product file as a whole.
    Location At(const valkor::LoadProblem& problem) const;

    // The element the loaded variation at `index` was read from.
    pugi::xml_node VariationElement(std::size_t index) const;
    // Where that element stands; also after ReleaseProductFile.
    Location VariationPlace(std::size_t index) const;

    // Frees the product file's document once no check reads it: ProductFile().At, Products(),
    // VariationElement, At, CheckProblems and the product values are not to be used after.
    void ReleaseProductFile() { productFile->Release(); }
    // Where every loaded element starts, also after the documents are freed.
    const ElementLines& Lines() const { return lines; }
    // What the loaded variation at `index` names, looked up once for every check.
    const NamedAttributes& Named(std::size_t index) const { return named[index]; }

private:
    // Loads the attribute file, runs the work on it and frees its document.
    valkor::ac::AttributeDatabase LoadAttributes(const AttributeWork& work);

    std::string folder;
    std::unique_ptr<DataFile> attributeFile;
    std::unique_ptr<DataFile> productFile;
    std::unique_ptr<CatalogueStartup> startup;
    ProductElements products;
    ValueChecks productValues;
    ValueChecks::Owners productOwners;
    std::vector<NamedAttributes> named;
    ElementLines lines;
    std::vector<valkor::ParsedXmlFile::Position> variationPlaces;
    valkor::LoadProblemList attributeProblems;
    // Where the attribute file's records with an element stand, noted before its document goes.
    std::unordered_map<const valkor::LoadProblem*, Location> attributeProblemPlaces;
    valkor::LoadProblemList productProblems;
    valkor::LoadProblemList startupProblems;
    std::unordered_map<const void*, std::size_t> variationIndex;
};

}  // namespace brenk::validate
