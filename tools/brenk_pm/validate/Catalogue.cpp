#include "tools/brenk_pm/validate/Catalogue.hpp"

#include <future>
#include <utility>

#include "attributes/CompositeAttribute.hpp"
#include "attributes/LoadAttributeDatabase.hpp"
#include "catalogue/ProductDBLoader.hpp"

namespace brenk::validate {

Catalogue::Catalogue(const std::string& folder, bool concurrently, const AttributeWork& work)
    : folder(folder) {
    const auto readProducts = [folder] {
        return std::make_unique<XmlSource>(folder, kProductDBFileName);
    };
    // Waits in its destructor, also when the attribute file fails.
    std::future<std::unique_ptr<XmlSource>> productsRead;
    if (concurrently) {
        productsRead = std::async(std::launch::async, readProducts);
    }
    attributeFile = std::make_unique<XmlSource>(folder, kAttributeFileName);
    valkor::ac::AttributeDatabase loadedAttributes =
        valkor::ac::LoadAttributeDatabase(attributeFile->Parsed(), &attributeProblems);
    attributes = IndexAttributeFile(attributeFile->Document());
    if (work && concurrently) {
        attributeWork =
            std::async(std::launch::async, [this, work] { work(*attributeFile, attributes); });
    } else if (work) {
        work(*attributeFile, attributes);
    }
    productFile = concurrently ? productsRead.get() : readProducts();
    ProductDB loadedProducts = LoadProductDB(productFile->Parsed(), &productProblems);
    startup = std::make_unique<CatalogueStartup>(std::move(loadedAttributes),
                                                 std::move(loadedProducts), &startupProblems);
    products = IndexProductFile(productFile->Document());
    const valkor::ac::AttributeDatabase& database = startup->attributes;
    const auto& variations = startup->productDB.GetVariations();
    named.reserve(variations.size());
    variationIndex.reserve(variations.size());
    for (const auto& variation : variations) {
        variationIndex.emplace(variation.get(), variationIndex.size());
        const AttributeIds& ids = variation->attributeIds;
        named.push_back(
            {database.FindFill(ids.fill2D).get(), database.FindFill(ids.imageFill2D).get(),
             database.FindSurfaceMaterial(ids.surfaceMaterial).get(),
             database.FindBuildingMaterial(ids.buildingMaterial).get(),
             database.FindComposite(ids.composites.empty() ? std::wstring() : ids.composites[0])
                 .get()});
    }
}

void Catalogue::FinishAttributeWork() const {
    if (attributeWork.valid()) {
        attributeWork.get();
    }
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
    add(attributeProblems, all);
    add(startupProblems, missing);
    add(productProblems, all);
    add(startupProblems,
        [&missing](const valkor::LoadProblem& problem) { return !missing(problem); });
    return inTextOrder;
}

Location Catalogue::At(const valkor::LoadProblem& problem) const {
    if (problem.kind == valkor::LoadProblemKind::XmlParseError) {
        for (const XmlSource* file : {attributeFile.get(), productFile.get()}) {
            if (problem.path == file->Parsed().Path()) {
                return file->AtOffset(problem.offset);
            }
        }
    }
    if (problem.element) {
        const pugi::xml_node root = problem.element.root();
        return root == attributeFile->Document() ? attributeFile->At(problem.element)
                                                 : productFile->At(problem.element);
    }
    if (const auto found = variationIndex.find(problem.object); found != variationIndex.end()) {
        return productFile->At(
            VariationElement(found->second).child("AttributeResources").child(problem.field));
    }
    return productFile->WholeFile();
}

pugi::xml_node Catalogue::VariationElement(std::size_t index) const {
    const auto& loaded = startup->productDB.GetVariations();
    if (loaded.size() != products.variations.size() || index >= loaded.size()) {
        return {};
    }
    return products.variations[index];
}

}  // namespace brenk::validate
