#pragma once

#include <cstddef>
#include <memory>
#include <ostream>
#include <pugixml.hpp>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "catalogue/IdNamePair.hpp"
#include "catalogue/Product.hpp"
#include "catalogue/ProductDBPlaces.hpp"
#include "catalogue/ProductFamily.hpp"
#include "catalogue/ProductType.hpp"
#include "catalogue/ProductVariation.hpp"
#include "support/HasErrorStream.hpp"

namespace valkor::ac {
class AttributeDatabase;
class FillAttribute;
class SurfaceMaterialAttribute;
}  // namespace valkor::ac

namespace brenk {

class BrenkImportContext;

// The whole catalogue: every element read, in file order (duplicates and unlinked elements
// included), the tree that variations tie together, and the colour and layout vocabularies
// (identifiers unique). After loading, the error text holds the loader's report lines. Movable,
// not copyable.
class ProductDB : public valkor::HasErrorStream {
public:
    ProductDB() = default;

    // Reads the catalogue below `root` (the document's Root element), sections in a fixed order
    // whatever their order in the file. Report lines go to the context's error stream, which the
    // caller merges (LoadProductDB does); the context points at this database meanwhile. Throws
    // valkor::importers::PugiXmlImportException when a required value is missing.
    ProductDB(BrenkImportContext& context, const pugi::xml_node& root);

    const std::vector<std::shared_ptr<ProductType>>& GetTypes() const { return types; }
    const std::vector<std::shared_ptr<ProductFamily>>& GetFamilies() const { return families; }
    const std::vector<std::shared_ptr<Product>>& GetProducts() const { return products; }
    const std::vector<std::shared_ptr<ProductVariation>>& GetVariations() const {
        return variations;
    }
    const std::vector<IdNamePair>& GetColors() const { return colors; }
    const std::vector<IdNamePair>& GetLayouts() const { return layouts; }

    // The first element with the identifier, in file order, or empty. Constant time.
    std::shared_ptr<ProductType> FindProductType(const std::wstring& id) const;
    std::shared_ptr<ProductFamily> FindProductFamily(const std::wstring& id) const;
    std::shared_ptr<Product> FindProduct(const std::wstring& id) const;

    // The colour or layout entry with the identifier, or null; valid until the next addition.
    const IdNamePair* FindColor(const std::wstring& id) const;
    const IdNamePair* FindLayout(const std::wstring& id) const;
    // The same entry as variations hold it, shared with all of them; the empty pair when there is
    // none.
    SharedIdNamePair SharedColor(const std::wstring& id) const;
    SharedIdNamePair SharedLayout(const std::wstring& id) const;

    // Appends a copy of the colour; throws valkor::ValkorException "Color with id=" id
    // " already added!" when its identifier is taken, leaving the database unchanged.
    void AddColor(const IdNamePair& color);

    // Append an element at the end of its list, for building a catalogue in memory; null
    // pointers are ignored. Tree links are the caller's business (AddChild).
    void AddProductType(std::shared_ptr<ProductType> type);
    void AddProductFamily(std::shared_ptr<ProductFamily> family);
    void AddProduct(std::shared_ptr<Product> product);
    void AddProductVariation(std::shared_ptr<ProductVariation> variation);

    // Binds every variation's vector fill to its surface material, in variation order (the last
    // variation naming a material wins); lines for materials without a found fill go to
    // `errors`.
    void BindSurfaceMaterialFills(valkor::ac::AttributeDatabase& attributes, std::ostream& errors,
                                  valkor::LoadProblemSink* problems = nullptr) const;

    // A variation whose surface material was found, with that material and the attribute its
    // vector fill name found (null when none): what its bind needs, pointing into the attribute
    // database, which must stay unchanged until the bind.
    struct SurfaceMaterialBinding {
        const ProductVariation* variation = nullptr;
        valkor::ac::SurfaceMaterialAttribute* material = nullptr;
        const std::shared_ptr<valkor::ac::FillAttribute>* fill = nullptr;
    };
    using SurfaceMaterialBindings = std::vector<SurfaceMaterialBinding>;

    // Checks every variation's names as its CollectAttributes does (the same lines and records,
    // on the attribute database's error stream), each name looked up once, and keeps what the
    // bind needs, in variation order.
    SurfaceMaterialBindings CheckAttributeNames(valkor::ac::AttributeDatabase& attributes,
                                                valkor::LoadProblemSink* problems = nullptr) const;
    // BindSurfaceMaterialFills on what the check kept: the same bindings and lines, with no
    // name looked up again.
    void BindSurfaceMaterialFills(const SurfaceMaterialBindings& bindings, std::ostream& errors,
                                  valkor::LoadProblemSink* problems = nullptr) const;

private:
    // Position of the first entry per identifier; positions survive moves and growth.
    using Index = std::unordered_map<std::wstring, std::size_t>;
    // A vocabulary entry as variations share it, at the position of its pair in the vocabulary.
    using SharedEntries = std::vector<std::shared_ptr<const IdNamePair>>;

    static SharedIdNamePair Shared(const SharedEntries& entries, const Index& index,
                                   const std::wstring& id) {
        const auto found = index.find(id);
        return found == index.end() ? SharedIdNamePair() : SharedIdNamePair(entries[found->second]);
    }
    // Appends the entry to the vocabulary, its shared form and its index, all or nothing; the
    // identifier must be new.
    static void AddEntry(std::vector<IdNamePair>& list, SharedEntries& entries, Index& index,
                         IdNamePair entry);

    template <class T>
    static void Append(std::vector<std::shared_ptr<T>>& list, Index& index,
                       std::shared_ptr<T> element) {
        if (!element) {
            return;
        }
        // emplace keeps an existing entry, so the index answers with the first in file order.
        index.emplace(element->id, list.size());
        list.push_back(std::move(element));
    }

    template <class T>
    static std::shared_ptr<T> Find(const std::vector<std::shared_ptr<T>>& list, const Index& index,
                                   const std::wstring& id) {
        const auto found = index.find(id);
        return found == index.end() ? nullptr : list[found->second];
    }

    // The sections of the catalogue file, read in this order whatever their order in the file.
    void ReadLayouts(BrenkImportContext& context, const pugi::xml_node& root);
    void ReadColors(BrenkImportContext& context, const pugi::xml_node& root);
    template <class T>
    void ReadElements(BrenkImportContext& context, const pugi::xml_node& root, const char* section,
                      const char* item, std::vector<std::shared_ptr<T>>& list, Index& index,
                      std::vector<pugi::xml_node> ProductDBPlaces::*table);
    void ReadVariations(BrenkImportContext& context, const pugi::xml_node& root);

    std::vector<std::shared_ptr<ProductType>> types;
    std::vector<std::shared_ptr<ProductFamily>> families;
    std::vector<std::shared_ptr<Product>> products;
    std::vector<std::shared_ptr<ProductVariation>> variations;
    std::vector<IdNamePair> colors;
    std::vector<IdNamePair> layouts;
    SharedEntries sharedColors;
    SharedEntries sharedLayouts;

    Index typeIndex;
    Index familyIndex;
    Index productIndex;
    Index colorIndex;
    Index layoutIndex;
};

}  // namespace brenk
