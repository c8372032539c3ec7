/*
 * Writes the loaded catalogue as one JSON document in which objects refer to each other by list
 * position instead of by pointer. Positions maps each object's address to its index, and these
 * maps are filled before any entry that needs them is written. The attributes share one map across
 * three lists, while the product tree has one map per level, used for links both down to children
 * and up to parents. The entry_json functions supply the fields of single entries, and the code
 * here adds the links and the order.
 */
#include "tools/brenk_pm/CatalogueJson.hpp"

#include <memory>
#include <string>
#include <unordered_map>

#include "catalogue_json/EntryJson.hpp"

namespace brenk::tools {

namespace {

using Json = nlohmann::ordered_json;
namespace ac = valkor::ac;
namespace entry_json = brenk::catalogue_json;

// Positions of the objects of some lists, each in its own list, so that references print as
// indexes; keyed by their common base, so that a reference finds its object whatever the type it
// is held as.
template <class Base>
class Positions {
public:
    template <class T>
    explicit Positions(const std::vector<std::shared_ptr<T>>& list) {
        Add(list);
    }

    template <class T>
    void Add(const std::vector<std::shared_ptr<T>>& list) {
        // Counting restarts at 0 for each list added, so a fill and a building material can both
        // have position 2; the number alone does not tell which list is meant.
        positions.reserve(positions.size() + list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            // The key is the address as a Base pointer, the same form Of looks up. If an object
            // occurs twice, emplace keeps its first position.
            positions.emplace(static_cast<const Base*>(list[i].get()), i);
        }
    }

    // A null reference and an object in none of the added lists both come out as JSON null, not as
    // an error.
    Json Of(const Base* object) const {
        const auto found = positions.find(object);
        return found == positions.end() ? Json(nullptr) : Json(found->second);
    }

private:
    std::unordered_map<const Base*, std::size_t> positions;
};

Json Attributes(const ac::AttributeDatabase& attributes) {
    // Composites are not added, so a reference to one would print as null.
    Positions<ac::Attribute> positions(attributes.Fills());
    positions.Add(attributes.SurfaceMaterials());
    positions.Add(attributes.BuildingMaterials());
    // Holds the map by reference and so must not be used after this function returns.
    const entry_json::AttributeReference reference = [&positions](const ac::Attribute* referenced) {
        return positions.Of(referenced);
    };

    // Creating the four arrays up front fixes the key order and makes an empty list appear as []
    // instead of being absent.
    Json json = {{"fills", Json::array()},
                 {"surfaceMaterials", Json::array()},
                 {"buildingMaterials", Json::array()},
                 {"composites", Json::array()}};
    for (const auto& fill : attributes.Fills()) {
        json["fills"].push_back(entry_json::FillJson(*fill));
    }
    for (const auto& material : attributes.SurfaceMaterials()) {
        json["surfaceMaterials"].push_back(entry_json::SurfaceMaterialJson(*material, reference));
    }
    for (const auto& material : attributes.BuildingMaterials()) {
        json["buildingMaterials"].push_back(entry_json::BuildingMaterialJson(*material, reference));
    }
    for (const auto& composite : attributes.Composites()) {
        json["composites"].push_back(entry_json::CompositeJson(*composite, reference));
    }
    return json;
}

Json Pairs(const std::vector<IdNamePair>& pairs) {
    Json json = Json::array();
    for (const auto& pair : pairs) {
        json.push_back(entry_json::PairJson(pair));
    }
    return json;
}

template <class Child>
Json Children(const std::vector<std::shared_ptr<Child>>& children,
              const Positions<ProductDBElement>& positions) {
    // A child missing from the positions still takes its place as null, so the array is as long as
    // the child list and in its order. Children at positions 0 and 2 give [0, 2].
    Json json = Json::array();
    for (const auto& child : children) {
        json.push_back(positions.Of(child.get()));
    }
    return json;
}

void AddTree(const ProductDB& db, Json& json) {
    // All four maps exist before the first entry is written, because types point forward to
    // families and families point back to types.
    const Positions<ProductDBElement> types(db.GetTypes());
    const Positions<ProductDBElement> families(db.GetFamilies());
    const Positions<ProductDBElement> products(db.GetProducts());
    const Positions<ProductDBElement> variations(db.GetVariations());

    // ordered_json stores its members in a vector, so adding the next key may move this array.
    // Each list reference is therefore finished with before the next key is added.
    Json& typeList = json["types"] = Json::array();
    for (const auto& type : db.GetTypes()) {
        Json entry = entry_json::HeadJson(*type);
        entry["children"] = Children(type->GetChildren(), families);
        typeList.push_back(std::move(entry));
    }
    Json& familyList = json["families"] = Json::array();
    for (const auto& family : db.GetFamilies()) {
        Json entry = entry_json::HeadJson(*family);
        // The raw pointer serves only as a lookup key and is not followed; a family without a
        // parent gets null.
        entry["parent"] = types.Of(family->GetParent().get());
        entry["children"] = Children(family->GetChildren(), products);
        familyList.push_back(std::move(entry));
    }
    Json& productList = json["products"] = Json::array();
    for (const auto& product : db.GetProducts()) {
        Json entry = entry_json::HeadJson(*product);
        entry["parent"] = families.Of(product->GetParent().get());
        entry["children"] = Children(product->GetChildren(), variations);
        entry["website"] = product->website;
        productList.push_back(std::move(entry));
    }
    Json& variationList = json["variations"] = Json::array();
    for (const auto& variation : db.GetVariations()) {
        Json entry = entry_json::HeadJson(*variation);
        entry["parent"] = products.Of(variation->GetParent().get());
        // Merges the variation's values into the same object, after the head fields and the
        // parent; a key already present would be overwritten.
        entry.update(entry_json::VariationValuesJson(*variation));
        variationList.push_back(std::move(entry));
    }
}

}  // namespace

nlohmann::ordered_json CatalogueToJson(const CatalogueStartup& catalogue,
                                       const std::string& errorText) {
    Json json;
    // The order of these assignments is the order of the keys in the document, so moving one
    // changes the output.
    json["attributes"] = Attributes(catalogue.attributes);
    json["colors"] = Pairs(catalogue.productDB.GetColors());
    json["layouts"] = Pairs(catalogue.productDB.GetLayouts());
    AddTree(catalogue.productDB, json);
    json["errors"] = errorText;
    return json;
}

}  // namespace brenk::tools
