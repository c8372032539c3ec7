/*
 * Loads a catalogue folder into the add-on's model and keeps the parsed files and their element
 * lists beside it. The attribute file is loaded first and the product file second, even when a
 * second thread has already read the latter, so the first error does not depend on timing.
 */
#include "tools/brenk_pm/validate/Catalogue.hpp"

#include <future>
#include <utility>

#include "attributes/CompositeAttribute.hpp"
#include "attributes/LoadAttributeDatabase.hpp"
#include "catalogue/ProductDBLoader.hpp"

namespace brenk::validate {

Catalogue::Catalogue(const std::string& folder, bool concurrently, const AttributeWork& work)
    : folder(folder) {
    // Captures its own copy of the folder name, as it may run on another thread.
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
        valkor::ac::LoadAttributeDatabase(attributeFile->Parsed());
    attributes = IndexAttributeFile(attributeFile->Document());
    // The attribute list has to be complete before the work starts, because the work may read it
    // from another thread while this constructor goes on.
    if (work && concurrently) {
        attributeWork =
            std::async(std::launch::async, [this, work] { work(*attributeFile, attributes); });
    } else if (work) {
        work(*attributeFile, attributes);
    }
    // A fault from the reading thread is rethrown here, after the attribute file has loaded.
    productFile = concurrently ? productsRead.get() : readProducts();
    ProductDB loadedProducts = LoadProductDB(productFile->Parsed());
    startup =
        std::make_unique<CatalogueStartup>(std::move(loadedAttributes), std::move(loadedProducts));
    products = IndexProductFile(productFile->Document());
    const valkor::ac::AttributeDatabase& database = startup->attributes;
    const auto& variations = startup->productDB.GetVariations();
    named.reserve(variations.size());
    // These raw pointers refer to attributes held by startup, so the look-ups wait until the
    // database has been moved there.
    for (const auto& variation : variations) {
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
    // Getting the result empties the future, so a second call returns at once and does not repeat
    // an exception.
    if (attributeWork.valid()) {
        attributeWork.get();
    }
}

pugi::xml_node Catalogue::VariationElement(std::size_t index) const {
    const auto& loaded = startup->productDB.GetVariations();
    // If the counts differ, an index could name the wrong element, so no element is given at all.
    if (loaded.size() != products.variations.size() || index >= loaded.size()) {
        return {};
    }
    return products.variations[index];
}

}  // namespace brenk::validate
