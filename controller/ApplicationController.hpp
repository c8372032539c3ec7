#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/Product.hpp"
#include "catalogue/ProductDB.hpp"
#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductType.hpp"
#include "catalogue/ProductVariation.hpp"
#include "catalogue/VariationUsage.hpp"
#include "controller/ApplicationView.hpp"
#include "controller/CatalogueStartup.hpp"
#include "controller/VariationRange.hpp"
#include "controller/VariatonFilter.hpp"
#include "element_defaults/ApplyVariationUsage.hpp"
#include "support/HasErrorStream.hpp"
#include "support/MemberFunctionBinder.hpp"

namespace brenk {

// The state behind the product-manager dialog: both data files, the selection along type ->
// family -> product -> (colour and layout filter) -> variation -> usage, the create action and
// the selection file. Every problem that does not stop the work becomes one line of its error
// text, which the run reports at the end. Neither copied nor moved: the applier and the dialog's
// callbacks hold its address.
class ApplicationController : public valkor::HasErrorStream,
                              public valkor::MemberFunctionBinder<ApplicationController> {
public:
    // Loads "brenk_attributes.xml" and "Brenk_product_DB_Current.xml" beside the add-on module.
    // Throws valkor::ac::interop::GSException when the module's folder is unknown, and what
    // the loaders throw (valkor::FileNotFoundException, valkor::ValkorException, the XML
    // readers' and utfcpp's exceptions); the product database is not read when the attribute
    // file fails.
    ApplicationController();
    // The same with the two files in `dataFolder` (UTF-8); needs no host.
    explicit ApplicationController(const std::string& dataFolder);
    // Takes over a loaded catalogue, its error text included.
    explicit ApplicationController(CatalogueStartup catalogue);

    ApplicationController(const ApplicationController&) = delete;
    ApplicationController& operator=(const ApplicationController&) = delete;

    // Not owned; null stops the notifications.
    void SetView(ApplicationView* newView) { view = newView; }

    // --- selection; the notifications go to the view in the order of the cascade
    // The type of category `index` (0..5: building construction, chimneys, roof systems,
    // paving, environmental technology, special products) with the full cascade. Any other
    // index, and a key the catalogue lacks, change nothing.
    void SelectCategory(std::int16_t index);
    // The same type again, or an identifier the catalogue lacks, changes nothing. With cascade
    // the type's first family follows (empty when it has none).
    void SelectProductType(const std::wstring& id, bool cascade);
    // The same family again (by identity) changes nothing. With cascade the family's first
    // product follows, or no product when the family is empty or has none.
    void SelectProductFamily(const std::shared_ptr<ProductFamily>& family, bool cascade);
    // The same product again (by identity) changes nothing. Otherwise the filters are rebuilt
    // and reset to their neutral entries and the first visible variation is selected.
    void SelectProduct(const std::shared_ptr<Product>& newProduct);
    // Stored as they are, even when the same. A selected variation the filters hide gives way to
    // the first one they leave visible, or to none.
    void SelectColorFilter(std::shared_ptr<VariatonFilter> filter, bool notify);
    void SelectLayoutFilter(std::shared_ptr<VariatonFilter> filter, bool notify);
    // Always notifies. A non-empty variation brings its first usage (or none); an empty one
    // leaves the usage as it was.
    void SelectVariation(const std::shared_ptr<ProductVariation>& newVariation);
    // Stored; no notification.
    void SelectUsage(const std::shared_ptr<VariationUsage>& newUsage) { usage = newUsage; }

    // --- queries, none of them scanning the catalogue
    std::shared_ptr<ProductType> GetProductType() const { return productType; }
    // The category (0..5) whose key the selected type has; -1 without a type or for another one.
    std::int16_t GetCategory() const;
    std::shared_ptr<ProductFamily> GetProductFamily() const { return productFamily; }
    std::shared_ptr<Product> GetProduct() const { return product; }
    std::shared_ptr<ProductVariation> GetVariation() const { return variation; }
    std::shared_ptr<VariationUsage> GetUsage() const { return usage; }
    std::shared_ptr<VariatonFilter> GetColorFilter() const { return colorFilter; }
    std::shared_ptr<VariatonFilter> GetLayoutFilter() const { return layoutFilter; }
    const std::vector<std::shared_ptr<VariatonFilter>>& GetColorFilters() const {
        return colorFilters;
    }
    const std::vector<std::shared_ptr<VariatonFilter>>& GetLayoutFilters() const {
        return layoutFilters;
    }
    // The selected product's variations that pass both selected filters, in the product's
    // order; empty without a product. Valid until the product or a filter changes.
    VariationRange GetFilteredVariations() const;
    // The selected product's web address (UTF-8), or "" without a product.
    std::string GetProductWebsite() const;

    const valkor::ac::AttributeDatabase& GetAttributes() const { return attributes; }
    const ProductDB& GetProductDB() const { return productDB; }

    // --- actions
    // Creates or overwrites in the project the attributes the selected variation names, then
    // sets the defaults of the selected usage's tool, with the 2D symbol 1 (vector chosen), 2
    // (bitmap chosen and the variation allows it) or 0, and appends what the applier wrote
    // during this create, then a line break.
    // Without a variation or a usage it writes "Nothing to create: no variation or no usage is
    // selected" and touches nothing. Needs an installed host; throws what the import throws
    // (valkor::ValkorException), leaving what was created before in the project.
    void Create(bool vectorChosen, bool bitmapChosen);

    // Writes "T: " type " F: " family " P: " product to standard output and remembers the
    // selected type, family and product in the selection file, replacing the previous file
    // only once the new one is complete. A file that cannot be written (its folder is a file,
    // the disk is full) leaves the previous one and writes one "Could not remember the
    // selection: " line with the reason on the error stream; a failed host call is silent.
    // Needs an installed host (platform::NoHostError otherwise).
    void SaveSelection();
    // Re-selects the remembered type, family and product, when the file is there, and writes
    // the same console line as SaveSelection. Only a chain the catalogue holds is restored: an
    // unknown type falls back to the first category, a family that is not the type's to the
    // type's first family, a product that is not the family's to the family's first product. A file
    // that cannot be read is treated as absent, with one "Could not read the selection file: " line
    // (and its path) on the error stream; nothing is thrown for it. Needs an installed host
    // (platform::NoHostError otherwise).
    void RestoreSelection();

    // The number of the dialog's category buttons.
    static constexpr std::size_t kCategories = 6;
    // The product-type identifier of category `index` (0..5), as the dialog's buttons order
    // them; throws std::out_of_range for any other index.
    static const std::wstring& CategoryKey(std::size_t index);

private:
    // Selects the type, the family among its own and the product among the family's.
    void RestoreChain(const std::wstring& typeId, const std::wstring& familyId,
                      const std::wstring& productId);
    // After a filter change: notifies when asked, then keeps the selected variation visible.
    void FilterChanged(bool notify);

    valkor::ac::AttributeDatabase attributes;
    ProductDB productDB;
    ApplicationView* view = nullptr;
    std::shared_ptr<ProductType> productType;
    std::shared_ptr<ProductFamily> productFamily;
    std::shared_ptr<Product> product;
    std::shared_ptr<ProductVariation> variation;
    std::shared_ptr<VariatonFilter> colorFilter = std::make_shared<VariatonFilter>();
    std::shared_ptr<VariatonFilter> layoutFilter = std::make_shared<VariatonFilter>();
    std::vector<std::shared_ptr<VariatonFilter>> colorFilters;
    std::vector<std::shared_ptr<VariatonFilter>> layoutFilters;
    std::shared_ptr<VariationUsage> usage;
    ApplyVariationUsage applier{&attributes};
};

}  // namespace brenk
