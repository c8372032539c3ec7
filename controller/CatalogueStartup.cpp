#include "controller/CatalogueStartup.hpp"

#include <memory>
#include <utility>
#include <vector>

#include "attributes/LoadAttributeDatabase.hpp"
#include "catalogue/ProductDBLoader.hpp"
#include "interop/AddOnPaths.hpp"

namespace brenk {

namespace {

// The start-up steps after both files are loaded: every variation's attribute names are checked
// against the attribute database (missing ones go to the database's error stream), the
// database's and then the product database's error texts are merged into `target`, and each
// variation's 2D fill is bound to its surface material, with problems written to `target`.
void CheckAndBindCatalogue(ProductDB& productDB, valkor::ac::AttributeDatabase& attributes,
                           valkor::IHasErrorStream& target,
                           valkor::LoadProblemSink* problems = nullptr) {
    const auto bindings = productDB.CheckAttributeNames(attributes, problems);
    target.AppendErrors(attributes);
    target.AppendErrors(productDB);
    productDB.BindSurfaceMaterialFills(bindings, target.ErrorStream(), problems);
}

}  // namespace

CatalogueStartup::CatalogueStartup(const std::string& dataFolder)
    : attributes(valkor::ac::LoadAttributeDatabase(
          valkor::ac::interop::DataFilePath(dataFolder, kAttributeFileName))),
      productDB(LoadProductDB(valkor::ac::interop::DataFilePath(dataFolder, kProductDBFileName))) {
    CheckAndBindCatalogue(productDB, attributes, *this);
}

CatalogueStartup::CatalogueStartup(valkor::ac::AttributeDatabase loadedAttributes,
                                   ProductDB loadedProductDB, valkor::LoadProblemSink* problems)
    : attributes(std::move(loadedAttributes)), productDB(std::move(loadedProductDB)) {
    CheckAndBindCatalogue(productDB, attributes, *this, problems);
}

}  // namespace brenk
