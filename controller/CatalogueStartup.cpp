#include "CatalogueStartup.hpp"

#include <memory>
#include <utility>
#include <vector>

#include "LoadAttributeDatabase.hpp"
#include "ProductDBLoader.hpp"

namespace brenk {

std::string DataFileIn(const std::string& folder, const std::string& name) {
    return folder + "/" + name;
}

void CheckAndBindCatalogue(ProductDB& productDB, valkor::ac::AttributeDatabase& attributes,
                           valkor::IHasErrorStream& target) {
    std::vector<std::shared_ptr<valkor::ac::Attribute>> scratch;
    for (const auto& variation : productDB.GetVariations()) {
        scratch.clear();
        variation->CollectAttributes(attributes, scratch);
    }
    target.AppendErrors(attributes);
    target.AppendErrors(productDB);
    productDB.BindSurfaceMaterialFills(attributes, target.ErrorStream());
}

CatalogueStartup::CatalogueStartup(const std::string& dataFolder)
    : attributes(valkor::ac::LoadAttributeDatabase(DataFileIn(dataFolder, kAttributeFileName))),
      productDB(LoadProductDB(DataFileIn(dataFolder, kProductDBFileName))) {
    CheckAndBindCatalogue(productDB, attributes, *this);
}

CatalogueStartup::CatalogueStartup(valkor::ac::AttributeDatabase loadedAttributes,
                                   ProductDB loadedProductDB)
    : attributes(std::move(loadedAttributes)), productDB(std::move(loadedProductDB)) {
    CheckAndBindCatalogue(productDB, attributes, *this);
}

}  // namespace brenk
