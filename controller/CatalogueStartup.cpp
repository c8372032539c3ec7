#include "controller/CatalogueStartup.hpp"

#include <memory>
#include <utility>
#include <vector>

#include "attributes/LoadAttributeDatabase.hpp"
#include "catalogue/ProductDBLoader.hpp"
#include "controller/ProductDBLoad.hpp"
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

struct CatalogueStartup::LoadedFiles {
    // The two files load side by side, but what comes out is in the order of one after the
    // other: the attribute file's failure before anything of the product file's.
    static LoadedFiles Of(const std::string& dataFolder) {
        const std::string attributePath =
            valkor::ac::interop::DataFilePath(dataFolder, kAttributeFileName);
        ProductDBLoad products(valkor::ac::interop::DataFilePath(dataFolder, kProductDBFileName));
        valkor::ac::AttributeDatabase loadedAttributes =
            valkor::ac::LoadAttributeDatabase(attributePath);
        return {std::move(loadedAttributes), products.Take()};
    }

    valkor::ac::AttributeDatabase attributes;
    ProductDB productDB;
};

CatalogueStartup::CatalogueStartup(const std::string& dataFolder)
    : CatalogueStartup(LoadedFiles::Of(dataFolder)) {}

CatalogueStartup::CatalogueStartup(LoadedFiles&& loaded)
    : attributes(std::move(loaded.attributes)), productDB(std::move(loaded.productDB)) {
    CheckAndBindCatalogue(productDB, attributes, *this);
}

CatalogueStartup::CatalogueStartup(valkor::ac::AttributeDatabase loadedAttributes,
                                   ProductDB loadedProductDB, valkor::LoadProblemSink* problems)
    : attributes(std::move(loadedAttributes)), productDB(std::move(loadedProductDB)) {
    CheckAndBindCatalogue(productDB, attributes, *this, problems);
}

}  // namespace brenk
