/*
 * Turns a loaded catalogue into one JSON document with its attributes, colours, layouts, product
 * tree and error text. Objects that point to each other are written as flat lists, and a pointer
 * becomes an index into the list it refers to. A Positions table built from a list supplies those
 * indexes, so the tables must come from the same lists, in the same order, as the arrays that are
 * written. Keys keep the order in which they are added.
 */
#include "tools/brenk_pm/CatalogueJson.hpp"

#include <boost/uuid/uuid_io.hpp>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "attributes/ImageFillAttribute.hpp"
#include "attributes/SymbolFillAttribute.hpp"
#include "attributes/VectorFillAttribute.hpp"
#include "catalogue/VariationUsage.hpp"
#include "support/TextConversion.hpp"

namespace brenk::tools {

namespace {

using Json = nlohmann::ordered_json;
using valkor::ToUtf8;
namespace ac = valkor::ac;

// Positions of the objects of one list, so that references print as indexes.
template <class T>
class Positions {
public:
    // Objects are keyed by address, not by content, so two equal attributes keep separate indexes.
    // The table does not own them: they have to outlive its use. Should an object occur twice,
    // emplace keeps the first index.
    explicit Positions(const std::vector<std::shared_ptr<T>>& list) {
        positions.reserve(list.size());
        for (std::size_t i = 0; i < list.size(); ++i) {
            positions.emplace(list[i].get(), i);
        }
    }

    template <class U>
    Json Of(const std::shared_ptr<U>& object) const {
        const auto found = positions.find(static_cast<const T*>(object.get()));
        // An empty pointer prints as null, and so does an object that is not in the list.
        return found == positions.end() ? Json(nullptr) : Json(found->second);
    }

private:
    std::unordered_map<const T*, std::size_t> positions;
};

Json Point(const glm::dvec2& point) {
    return Json::array({point.x, point.y});
}

Json Color(const ac::ColorRGB& color) {
    return {{"red", color.red}, {"green", color.green}, {"blue", color.blue}};
}

// Two uppercase hex digits for each byte, in storage order and without separators: the bytes 15
// and 160 become 0FA0.
std::string PatternText(const ac::FillPattern& pattern) {
    std::string text;
    for (const std::uint8_t byte : pattern) {
        char digits[3];
        std::snprintf(digits, sizeof digits, "%02X", static_cast<unsigned>(byte));
        text += digits;
    }
    return text;
}

// Writes the fields shared by all fills first, then adds those of the concrete type found by
// dynamic_cast. A fill of none of the three types keeps just the shared fields; kind tells a
// reader of the JSON which to expect.
Json Fill(const ac::FillAttribute& fill) {
    Json json = {{"kind", fill.TypeName()},
                 {"name", ToUtf8(fill.name)},
                 {"pattern", PatternText(fill.pattern)},
                 {"flags", fill.flags},
                 {"spacingX", fill.spacingX},
                 {"spacingY", fill.spacingY},
                 {"angle", fill.angle}};
    if (const auto* symbol = dynamic_cast<const ac::SymbolFillAttribute*>(&fill)) {
        json["c1"] = Point(symbol->c1);
        json["c2"] = Point(symbol->c2);
        // Set up as an array so that a fill with no lines prints [] and not null.
        Json lines = Json::array();
        for (const auto& line : symbol->lines) {
            // A braced list in which each element is a pair starting with a string becomes a JSON
            // object, so this appends one object with the keys begin and end.
            lines.push_back({{"begin", Point(line.begin)}, {"end", Point(line.end)}});
        }
        json["lines"] = std::move(lines);
    } else if (const auto* vector = dynamic_cast<const ac::VectorFillAttribute*>(&fill)) {
        json["c1"] = Point(vector->c1);
        json["c2"] = Point(vector->c2);
        Json lines = Json::array();
        for (const auto& line : vector->lines) {
            lines.push_back({{"frequency", line.frequency},
                             {"angle", line.angle},
                             {"offsetLine", line.offsetLine},
                             {"offset", Point(line.offset)},
                             {"dashes", line.dashes},
                             {"gaps", line.gaps}});
        }
        json["lines"] = std::move(lines);
    } else if (const auto* image = dynamic_cast<const ac::ImageFillAttribute*>(&fill)) {
        json["c1"] = Point(image->c1);
        json["c2"] = Point(image->c2);
        json["textureName"] = ToUtf8(image->textureName);
        json["textureStatus"] = image->textureStatus;
        json["textureSizeX"] = image->textureSizeX;
        json["textureSizeY"] = image->textureSizeY;
        json["textureRotation"] = image->textureRotation;
    }
    return json;
}

Json SurfaceMaterial(const ac::SurfaceMaterialAttribute& material,
                     const Positions<ac::FillAttribute>& fills) {
    return {{"name", ToUtf8(material.name)},
            {"guid", boost::uuids::to_string(material.guid)},
            {"materialType", material.materialType},
            {"ambientReflection", material.ambientReflection},
            {"diffuseReflection", material.diffuseReflection},
            {"specularReflection", material.specularReflection},
            {"transparency", material.transparency},
            {"shine", material.shine},
            {"transparencyAttenuation", material.transparencyAttenuation},
            {"emissionAttenuation", material.emissionAttenuation},
            {"surfaceColor", Color(material.surfaceColor)},
            {"specularColor", Color(material.specularColor)},
            {"emissionColor", Color(material.emissionColor)},
            {"fill", fills.Of(material.fill)},
            {"fillColor", material.fillColor},
            {"textureStatus", material.textureStatus},
            {"textureSizeX", material.textureSizeX},
            {"textureSizeY", material.textureSizeY},
            {"textureRotation", material.textureRotation},
            {"textureName", ToUtf8(material.textureName)}};
}

// cutFill is printed as an index into fills and cutMaterial as one into surfaceMaterials, each
// null where nothing is set.
Json BuildingMaterial(const ac::BuildingMaterialAttribute& material,
                      const Positions<ac::FillAttribute>& fills,
                      const Positions<ac::SurfaceMaterialAttribute>& surfaces) {
    return {{"name", ToUtf8(material.name)},
            {"guid", boost::uuids::to_string(material.guid)},
            {"id", ToUtf8(material.id)},
            {"manufacturer", ToUtf8(material.manufacturer)},
            {"description", ToUtf8(material.description)},
            {"connectionPriority", material.connectionPriority},
            {"cutFill", fills.Of(material.cutFill)},
            {"cutFillPen", material.cutFillPen},
            {"cutFillBackgroundPen", material.cutFillBackgroundPen},
            {"cutMaterial", surfaces.Of(material.cutMaterial)},
            {"cutFillOrientation", material.cutFillOrientation},
            {"thermalConductivity", material.thermalConductivity},
            {"density", material.density},
            {"heatCapacity", material.heatCapacity},
            {"embodiedEnergy", material.embodiedEnergy},
            {"embodiedCarbon", material.embodiedCarbon},
            {"showUncutLines", material.showUncutLines},
            {"collisionDetection", material.collisionDetection}};
}

// The skins and line components keep their stored order, and totalThickness is copied from the
// attribute, not added up from the skins.
Json Composite(const ac::CompositeAttribute& composite,
               const Positions<ac::BuildingMaterialAttribute>& buildingMaterials) {
    Json skins = Json::array();
    for (const auto& skin : composite.Skins()) {
        skins.push_back({{"buildingMaterial", buildingMaterials.Of(skin.buildingMaterial)},
                         {"thickness", skin.thickness},
                         {"endFacePen", skin.endFacePen},
                         {"flags", skin.flags}});
    }
    Json lineComponents = Json::array();
    for (const auto& line : composite.LineComponents()) {
        lineComponents.push_back({{"lineType", line.lineType}, {"pen", line.pen}});
    }
    return {{"name", ToUtf8(composite.name)},
            {"flags", composite.flags},
            {"totalThickness", composite.totalThickness},
            {"skins", std::move(skins)},
            {"lineComponents", std::move(lineComponents)}};
}

Json Attributes(const ac::AttributeDatabase& attributes) {
    // The three tables are built before any entry is written, because materials refer to fills and
    // surfaces, and composites to building materials. Composites get no table, as no other
    // attribute here refers to them.
    const Positions<ac::FillAttribute> fills(attributes.Fills());
    const Positions<ac::SurfaceMaterialAttribute> surfaces(attributes.SurfaceMaterials());
    const Positions<ac::BuildingMaterialAttribute> buildingMaterials(
        attributes.BuildingMaterials());

    Json json = {{"fills", Json::array()},
                 {"surfaceMaterials", Json::array()},
                 {"buildingMaterials", Json::array()},
                 {"composites", Json::array()}};
    // One entry per fill in list order keeps array positions equal to the indexes in the table;
    // skipping or sorting entries here would shift the references. The same holds for the loops
    // below.
    for (const auto& fill : attributes.Fills()) {
        json["fills"].push_back(Fill(*fill));
    }
    for (const auto& material : attributes.SurfaceMaterials()) {
        json["surfaceMaterials"].push_back(SurfaceMaterial(*material, fills));
    }
    for (const auto& material : attributes.BuildingMaterials()) {
        json["buildingMaterials"].push_back(BuildingMaterial(*material, fills, surfaces));
    }
    for (const auto& composite : attributes.Composites()) {
        json["composites"].push_back(Composite(*composite, buildingMaterials));
    }
    return json;
}

Json Pair(const IdNamePair& pair) {
    return {{"id", ToUtf8(pair.id)}, {"name", ToUtf8(pair.name)}};
}

Json Pairs(const std::vector<IdNamePair>& pairs) {
    Json json = Json::array();
    for (const auto& pair : pairs) {
        json.push_back(Pair(pair));
    }
    return json;
}

Json Head(const ProductDBElement& element) {
    return {{"id", ToUtf8(element.id)}, {"name", ToUtf8(element.name)}, {"icon", element.icon}};
}

// Gives the children as indexes into the list of the next level down, in the parent's order. A
// child missing from that list leaves a null in its place, so the count still matches.
template <class Child>
Json Children(const std::vector<std::shared_ptr<Child>>& children,
              const Positions<Child>& positions) {
    Json json = Json::array();
    for (const auto& child : children) {
        json.push_back(positions.Of(child));
    }
    return json;
}

Json UsageNames(const ProductVariation& variation) {
    Json json = Json::array();
    for (const auto& usage : variation.usages) {
        // An index without a token prints null instead of being dropped, so the array stays as
        // long as the variation's usages.
        const std::string_view token = VariationUsageToken(usage->GetIndex());
        json.push_back(token.empty() ? Json(nullptr) : Json(std::string(token)));
    }
    return json;
}

// These are names, not pointers, so they are written as text without being looked up in the
// attribute lists.
Json AttributeNames(const AttributeIds& ids) {
    Json composites = Json::array();
    for (const auto& name : ids.composites) {
        composites.push_back(ToUtf8(name));
    }
    return {{"gsmObject", ToUtf8(ids.gsmObject)},
            {"fill2D", ToUtf8(ids.fill2D)},
            {"imageFill2D", ToUtf8(ids.imageFill2D)},
            {"buildingMaterial", ToUtf8(ids.buildingMaterial)},
            {"surfaceMaterial", ToUtf8(ids.surfaceMaterial)},
            {"composites", std::move(composites)}};
}

// Writes the four levels as flat lists linked both ways: parent goes up, children go down. If the
// first type holds the families at positions 0 and 2, its children print as [0,2], and each of
// those families prints parent 0 when its GetParent returns that type.
void AddTree(const ProductDB& db, Json& json) {
    // Because links run in both directions, the tables for all levels have to exist before the
    // first entry is written.
    const Positions<ProductType> types(db.GetTypes());
    const Positions<ProductFamily> families(db.GetFamilies());
    const Positions<Product> products(db.GetProducts());
    const Positions<ProductVariation> variations(db.GetVariations());

    // ordered_json keeps an object's members in a vector, so adding the next key to json may move
    // the earlier ones. This reference is therefore used only until families is added, and the
    // later ones follow the same pattern.
    Json& typeList = json["types"] = Json::array();
    for (const auto& type : db.GetTypes()) {
        Json entry = Head(*type);
        entry["children"] = Children(type->GetChildren(), families);
        typeList.push_back(std::move(entry));
    }
    Json& familyList = json["families"] = Json::array();
    for (const auto& family : db.GetFamilies()) {
        Json entry = Head(*family);
        entry["parent"] = types.Of(family->GetParent());
        entry["children"] = Children(family->GetChildren(), products);
        familyList.push_back(std::move(entry));
    }
    Json& productList = json["products"] = Json::array();
    for (const auto& product : db.GetProducts()) {
        Json entry = Head(*product);
        entry["parent"] = families.Of(product->GetParent());
        entry["children"] = Children(product->GetChildren(), variations);
        entry["website"] = product->website;
        productList.push_back(std::move(entry));
    }
    Json& variationList = json["variations"] = Json::array();
    // Variations are the lowest level, so their entries have a parent but no children key.
    for (const auto& variation : db.GetVariations()) {
        Json entry = Head(*variation);
        entry["parent"] = products.Of(variation->GetParent());
        entry["thickness"] = variation->thickness;
        entry["tooltip"] = ToUtf8(variation->tooltip);
        entry["color"] = Pair(variation->color);
        entry["layout"] = Pair(variation->layout);
        entry["usages"] = UsageNames(*variation);
        entry["bitmap2DEnabled"] = variation->bitmap2DEnabled;
        entry["empty2DEnabled"] = variation->empty2DEnabled;
        entry["attributeIds"] = AttributeNames(variation->attributeIds);
        variationList.push_back(std::move(entry));
    }
}

}  // namespace

nlohmann::ordered_json CatalogueToJson(const CatalogueStartup& catalogue,
                                       const std::string& errorText) {
    // Starts as null and becomes an object at the first key; the keys print in the order assigned
    // here.
    Json json;
    json["attributes"] = Attributes(catalogue.attributes);
    json["colors"] = Pairs(catalogue.productDB.GetColors());
    json["layouts"] = Pairs(catalogue.productDB.GetLayouts());
    AddTree(catalogue.productDB, json);
    // Present even when the text is empty, so readers need not test for the key.
    json["errors"] = errorText;
    return json;
}

}  // namespace brenk::tools
