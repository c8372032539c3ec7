#include "controller/CatalogueStartup.hpp"

#include <memory>
#include <vector>

#include "attributes/LoadAttributeDatabase.hpp"
#include "catalogue/ProductDBLoader.hpp"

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

}  // namespace brenk
