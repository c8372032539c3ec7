#pragma once

#include <string>

#include "AttributeDatabase.hpp"
#include "HasErrorStream.hpp"
#include "IHasErrorStream.hpp"
#include "ProductDB.hpp"

namespace brenk {

inline constexpr char kAttributeFileName[] = "brenk_attributes.xml";
inline constexpr char kProductDBFileName[] = "Brenk_product_DB_Current.xml";

// The path of a data file as the add-on builds it: the folder, "/", the name, whatever
// separator the folder itself uses.
std::string DataFileIn(const std::string& folder, const std::string& name);

// The start-up steps after both files are loaded: every variation's attribute names are checked
// against the attribute database (missing ones go to the database's error stream), the
// database's and then the product database's error texts are merged into `target`, and each
// variation's 2D fill is bound to its surface material, with problems written to `target`.
void CheckAndBindCatalogue(ProductDB& productDB, valkor::ac::AttributeDatabase& attributes,
                           valkor::IHasErrorStream& target);

// Both data files of one folder, loaded and checked exactly as the add-on does before its dialog
// opens. The error text is what the controller's error stream holds right after construction.
// Throws what the loaders throw (FileNotFoundException, ValkorException, the XML reader
// exceptions, utfcpp's conversion exceptions); the product database is not read when the
// attribute file fails.
class CatalogueStartup : public valkor::HasErrorStream {
public:
    explicit CatalogueStartup(const std::string& dataFolder);
    // The same steps after both files were loaded by the caller (attribute file first, as above).
    CatalogueStartup(valkor::ac::AttributeDatabase loadedAttributes, ProductDB loadedProductDB);

    valkor::ac::AttributeDatabase attributes;
    ProductDB productDB;
};

}  // namespace brenk
