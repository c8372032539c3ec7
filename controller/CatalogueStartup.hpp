#pragma once

#include <string>

#include "attributes/AttributeDatabase.hpp"
#include "catalogue/ProductDB.hpp"
#include "support/HasErrorStream.hpp"
#include "support/LoadProblem.hpp"

namespace brenk {

// The data files beside the add-on module.
inline constexpr char kAttributeFileName[] = "brenk_attributes.xml";
inline constexpr char kProductDBFileName[] = "Brenk_product_DB_Current.xml";
inline constexpr char kLibraryFileName[] = "Brenk_2014.lib";

// Both data files of one folder, loaded and checked exactly as the add-on does before its dialog
// opens. The error text is what the controller's error stream holds right after construction.
// Throws what the loaders throw (FileNotFoundException, ValkorException, the XML reader
// exceptions, utfcpp's conversion exceptions); the product database's failure or text is never
// seen when the attribute file fails.
class CatalogueStartup : public valkor::HasErrorStream {
public:
    // The product file is read and built on a second thread while this one loads the attribute
    // file (on this one alone when no thread can be had); the outcome, the error text and what a
    // LoadTrace of the calling thread learns are those of loading the attribute file first and
    // then the product file. Each parsed document is freed once its model is built.
    explicit CatalogueStartup(const std::string& dataFolder);
    // The same steps after both files were loaded by the caller (attribute file first, as above).
    // `problems`, when given, receives a record of every line the steps write, in order.
    CatalogueStartup(valkor::ac::AttributeDatabase loadedAttributes, ProductDB loadedProductDB,
                     valkor::LoadProblemSink* problems = nullptr);

    valkor::ac::AttributeDatabase attributes;
    ProductDB productDB;

private:
    struct LoadedFiles;
    explicit CatalogueStartup(LoadedFiles&& loaded);
};

}  // namespace brenk
