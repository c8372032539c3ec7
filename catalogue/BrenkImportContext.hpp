#pragma once

#include <memory>
#include <pugixml.hpp>
#include <string>

#include "catalogue/Product.hpp"
#include "catalogue/ProductDBElement.hpp"
#include "catalogue/ProductDBPlaces.hpp"
#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductType.hpp"
#include "catalogue/ProductVariation.hpp"
#include "support/ImportCategory.hpp"
#include "support/ImportContext.hpp"

namespace brenk {

class ProductDB;

// The class under which a catalogue element is registered during a load.
using BrenkImportCategory = valkor::ImportCategory;

// The state of one catalogue load: the report lines, the registry of the elements read so far
// (by identifier and class, the last one read winning) and the database being filled, which
// variations are resolved against. One per load; not copied.
class BrenkImportContext : public valkor::ImportContext<BrenkImportContext, ProductDBElement,
                                                        std::wstring, BrenkImportCategory> {
public:
    // The database being filled; not owned. Null until the load starts.
    ProductDB* GetDatabase() const { return database; }
    void SetDatabase(ProductDB* target) { database = target; }

    // The side table the database's reading fills with each entry's element; not owned, may be
    // null (then nothing is recorded).
    ProductDBPlaces* GetPlaces() const { return places; }
    void SetPlaces(ProductDBPlaces* table) { places = table; }

    // Readers of ImportElement: fill the element from its node and set `key` to its identifier.
    // A missing required value throws valkor::importers::PugiXmlImportException.
    void Read(const pugi::xml_node& node, std::shared_ptr<ProductType>& type, std::wstring& key);
    void Read(const pugi::xml_node& node, std::shared_ptr<ProductFamily>& family,
              std::wstring& key);
    void Read(const pugi::xml_node& node, std::shared_ptr<Product>& product, std::wstring& key);
    // Also resolves the variation's colour and layout against the database, and links it into
    // the tree through the registry; unresolved references give report lines, never exceptions.
    // Without a database set, every colour and layout reference is undefined.
    void Read(const pugi::xml_node& node, std::shared_ptr<ProductVariation>& variation,
              std::wstring& key);

private:
    // The last look-up of one level. Neighbouring variations mostly share their type, family and
    // product, and the registry of those levels does not change while variations are read (a
    // reader of a type, family or product forgets these), so most look-ups need no hashing.
    template <class T>
    struct LastLookUp {
        std::wstring id;
        std::shared_ptr<T> element;
        bool valid = false;
    };

    template <class T>
    std::shared_ptr<T> FindCached(LastLookUp<T>& last, const std::wstring& id);
    void ForgetLookUps();
    void ResolveTree(const std::shared_ptr<ProductVariation>& variation,
                     const pugi::xml_node& node);

    ProductDB* database = nullptr;
    ProductDBPlaces* places = nullptr;
    LastLookUp<ProductType> lastType;
    LastLookUp<ProductFamily> lastFamily;
    LastLookUp<Product> lastProduct;
    // Reused per variation, so that its references cost no allocation.
    std::wstring typeId;
    std::wstring familyId;
    std::wstring productId;
    std::wstring vocabularyId;
};

}  // namespace brenk
