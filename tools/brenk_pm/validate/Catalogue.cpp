#include "tools/brenk_pm/validate/Catalogue.hpp"

#include <algorithm>
#include <future>
#include <system_error>
#include <unordered_map>
#include <utility>

#include "attributes/CompositeAttribute.hpp"
#include "attributes/ImageFillAttribute.hpp"
#include "attributes/LoadAttributeDatabase.hpp"
#include "attributes/SymbolFillAttribute.hpp"
#include "attributes/VectorFillAttribute.hpp"
#include "catalogue/ProductDBLoader.hpp"
#include "support/Threads.hpp"

namespace brenk::validate {

namespace {

// The loaded lists' elements, each fill element once with the kinds it was read as.
AttributeElements ElementsOf(const valkor::ac::AttributeDatabase& database,
                             const valkor::ac::AttributePlaces& places) {
    AttributeElements elements;
    std::unordered_map<pugi::xml_node_struct*, FillElement> fills;
    const auto& loaded = database.Fills();
    for (std::size_t i = 0; i < loaded.size() && i < places.fills.size(); ++i) {
        FillElement& fill = fills[places.fills[i].internal_object()];
        fill.node = places.fills[i];
        const valkor::ac::FillAttribute* attribute = loaded[i].get();
        fill.symbol =
            fill.symbol || dynamic_cast<const valkor::ac::SymbolFillAttribute*>(attribute);
        fill.vector =
            fill.vector || dynamic_cast<const valkor::ac::VectorFillAttribute*>(attribute);
        fill.image = fill.image || dynamic_cast<const valkor::ac::ImageFillAttribute*>(attribute);
    }
    // The fills of one group, in the order the file gives them.
    if (!places.fills.empty()) {
        for (const pugi::xml_node node : places.fills.front().parent().children("Fill")) {
            if (const auto found = fills.find(node.internal_object()); found != fills.end()) {
                elements.fills.push_back(found->second);
            }
        }
    }
    elements.surfaces = places.surfaceMaterials;
    elements.buildingMaterials = places.buildingMaterials;
    elements.composites = places.composites;
    return elements;
}

// The first node after the element and everything inside it, in document order.
pugi::xml_node After(pugi::xml_node node) {
    for (; node; node = node.parent()) {
        if (const pugi::xml_node next = node.next_sibling()) {
            return next;
        }
    }
    return {};
}

// Where the elements stand, in the list's order.
std::vector<ElementLine> LinesOf(const DataFile& file, const std::vector<pugi::xml_node>& nodes) {
    std::vector<ElementLine> lines;
    lines.reserve(nodes.size());
    for (const pugi::xml_node node : nodes) {
        ElementLine& line = lines.emplace_back();
        if (node) {
            line.start = file.At(node).line;
            const pugi::xml_node after = After(node);
            line.after = after ? file.At(after).line : 0;
        }
    }
    return lines;
}

}  // namespace

Catalogue::Catalogue(const std::string& folder, const AttributeWork& work, unsigned jobs)
    : folder(folder) {
    // With more than one job the product file is read and parsed while the attribute file loads
    // and its work runs. What either throws comes out as in turn: the attribute file's first, so
    // that the product file counts as not read when the attribute file fails.
    std::future<std::unique_ptr<DataFile>> parsing;
    const auto parseProducts = [&folder] {
        return std::make_unique<DataFile>(folder, kProductDBFileName);
    };
    if (jobs > 1) {
        try {
            parsing = std::async(std::launch::async, parseProducts);
        } catch (const std::system_error&) {
            // No thread to be had: in turn.
        }
    }
    valkor::ac::AttributeDatabase loadedAttributes = LoadAttributes(work);
    productFile = parsing.valid() ? parsing.get() : parseProducts();
    ProductDB loadedProducts =
        LoadProductDB(productFile->Parsed(), &productProblems, &products, &productValues);
    AddOwners(products.variations, "variation_ID", productOwners);
    lines.types = LinesOf(*productFile, products.types);
    lines.families = LinesOf(*productFile, products.families);
    lines.products = LinesOf(*productFile, products.products);
    lines.variations = LinesOf(*productFile, products.variations);
    startup = std::make_unique<CatalogueStartup>(std::move(loadedAttributes),
                                                 std::move(loadedProducts), &startupProblems);
    const valkor::ac::AttributeDatabase& database = startup->attributes;
    const auto& variations = startup->productDB.GetVariations();
    variationIndex.reserve(variations.size());
    for (const auto& variation : variations) {
        variationIndex.emplace(variation.get(), variationIndex.size());
    }
    named.resize(variations.size());
    variationPlaces.resize(variations.size());
    // Each variation's entries are its own, and the model and the document are only read.
    const auto lookUp = [&](std::size_t first, std::size_t step) {
        for (std::size_t i = first; i < variations.size(); i += step) {
            const AttributeIds& ids = variations[i]->attributeIds;
            // The database's own pointers: no count is taken on attributes many variations name.
            const auto raw = [](const auto* entry) { return entry ? entry->get() : nullptr; };
            named[i] = {raw(database.FillEntry(ids.fill2D)),
                        raw(database.FillEntry(ids.imageFill2D)),
                        raw(database.SurfaceMaterialEntry(ids.surfaceMaterial)),
                        raw(database.BuildingMaterialEntry(ids.buildingMaterial)),
                        raw(database.CompositeEntry(ids.composites.empty() ? std::wstring()
                                                                           : ids.composites[0]))};
            if (i < products.variations.size()) {
                variationPlaces[i] = productFile->PositionOf(products.variations[i]);
            }
        }
    };
    valkor::RunOnThreads(std::min<std::size_t>(std::max(1U, jobs), variations.size() / 4096 + 1),
                         lookUp);
}

valkor::ac::AttributeDatabase Catalogue::LoadAttributes(const AttributeWork& work) {
    attributeFile = std::make_unique<DataFile>(folder, kAttributeFileName);
    valkor::ac::AttributePlaces places;
    ValueChecks values;
    valkor::ac::AttributeDatabase loaded = valkor::ac::LoadAttributeDatabase(
        attributeFile->Parsed(), &attributeProblems, &places, &values);
    AttributeElements elements = ElementsOf(loaded, places);
    for (const valkor::LoadProblem& problem : attributeProblems.All()) {
        if (problem.kind == valkor::LoadProblemKind::UnresolvedReference) {
            elements.unresolved.push_back(&problem);
        }
    }
    ValueChecks::Owners owners;
    for (const FillElement& fill : elements.fills) {
        owners.emplace(fill.node.internal_object(), fill.node.attribute("Name").value());
    }
    for (const auto* list :
         {&elements.surfaces, &elements.buildingMaterials, &elements.composites}) {
        AddOwners(*list, "Name", owners);
    }
    if (work) {
        work(*attributeFile, elements, owners, values);
    }
    for (const valkor::LoadProblem& problem : attributeProblems.All()) {
        if (problem.element) {
            attributeProblemPlaces.emplace(&problem, attributeFile->At(problem.element));
        }
    }
    lines.fills = LinesOf(*attributeFile, places.fills);
    lines.surfaceMaterials = LinesOf(*attributeFile, places.surfaceMaterials);
    lines.buildingMaterials = LinesOf(*attributeFile, places.buildingMaterials);
    lines.composites = LinesOf(*attributeFile, places.composites);
    attributeFile->Release();
    return loaded;
}

std::vector<const valkor::LoadProblem*> Catalogue::CheckProblems() const {
    // The attribute database's text takes the names the start-up misses before it is merged,
    // then come the product database's and the start-up's own lines.
    std::vector<const valkor::LoadProblem*> inTextOrder;
    const auto add = [&inTextOrder](const valkor::LoadProblemList& list, auto keep) {
        for (const valkor::LoadProblem& problem : list.All()) {
            if (keep(problem)) {
                inTextOrder.push_back(&problem);
            }
        }
    };
    const auto missing = [](const valkor::LoadProblem& problem) {
        return problem.kind == valkor::LoadProblemKind::MissingAttribute;
    };
    const auto all = [](const valkor::LoadProblem&) { return true; };
    // References that name nothing have no line of check's; the reference check tells them.
    add(attributeProblems, [](const valkor::LoadProblem& problem) {
        return problem.kind != valkor::LoadProblemKind::UnresolvedReference;
    });
    add(startupProblems, missing);
    add(productProblems, all);
    add(startupProblems,
        [&missing](const valkor::LoadProblem& problem) { return !missing(problem); });
    return inTextOrder;
}

Location Catalogue::At(const valkor::LoadProblem& problem) const {
    if (problem.kind == valkor::LoadProblemKind::XmlParseError) {
        for (const DataFile* file : {attributeFile.get(), productFile.get()}) {
            if (problem.path == file->Path()) {
                return file->AtOffset(problem.offset);
            }
        }
    }
    // The attribute file's elements are gone; the places of its records were kept.
    if (const auto kept = attributeProblemPlaces.find(&problem);
        kept != attributeProblemPlaces.end()) {
        return kept->second;
    }
    if (problem.element) {
        return productFile->At(problem.element);
    }
    if (const auto found = variationIndex.find(problem.object); found != variationIndex.end()) {
        return productFile->At(
            VariationElement(found->second).child("AttributeResources").child(problem.field));
    }
    return productFile->WholeFile();
}

Location Catalogue::VariationPlace(std::size_t index) const {
    return productFile->Of(variationPlaces[index]);
}

pugi::xml_node Catalogue::VariationElement(std::size_t index) const {
    return products.variations[index];
}

}  // namespace brenk::validate
